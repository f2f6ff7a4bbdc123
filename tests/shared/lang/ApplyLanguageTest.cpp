/*
 * Checks how a language file, parsed into an lc::IniFile, rewrites the visible texts of Qt windows
 * through lc::ApplyLanguage and lc::SetStrPropIfExists. Keys take the form Window.Widget.Property
 * inside a section named after the window, and matching ignores case. EveryKindForm builds one
 * dialog with a named widget of each translatable kind, so one file can exercise captions, hints,
 * memo lines and list items in a single pass. The tests show which values are applied and which
 * are ignored (empty captions, unknown properties, indexes past the end, keys in other sections),
 * and that item counts, check states and separators survive translation.
 */
#include "shared/lang/ApplyLanguage.h"
#include "shared/text/Cp1251.h"
#include "shared/widgets/MenuItems.h"
#include "shared/widgets/PortSettingsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace lc;

namespace {

// Used to build the expected text with the same decoder, rather than a hand-written literal.
QString fromCp1251(QByteArrayView bytes)
{
    return lc::cp1251::decode(bytes);
}

// "Отказ" and "Три" in cp1251.
const QByteArray kCancelBg = "\xCE\xF2\xEA\xE0\xE7";
const QByteArray kThreeBg = "\xD2\xF0\xE8";

// A window holding one widget of every kind that a language file can translate.
class EveryKindForm : public QDialog {
public:
    // Each widget's objectName is the middle part of its keys, and the dialog's own name is both
    // the section and the key prefix; the built-in texts set here are what the tests expect to see
    // wherever a key is skipped.
    EveryKindForm()
    {
        setObjectName(QStringLiteral("EveryKind"));
        setWindowTitle(QStringLiteral("Вграден"));
        // Returns the widget with its own concrete type, so each assignment below keeps a typed
        // pointer.
        const auto named = [](auto* widget, const char* name) {
            widget->setObjectName(QString::fromLatin1(name));
            return widget;
        };
        button = named(new QPushButton(QStringLiteral("Бутон"), this), "Button1");
        check = named(new QCheckBox(QStringLiteral("Отметка"), this), "CheckBox1");
        label = named(new QLabel(QStringLiteral("Етикет"), this), "Label1");
        edit = named(new QLineEdit(QStringLiteral("текст"), this), "Edit1");
        memo = named(new QPlainTextEdit(QStringLiteral("one\ntwo\nthree\nfour\n"), this), "Memo1");
        richMemo = named(new QTextEdit(this), "RichEdit1");
        richMemo->setPlainText(QStringLiteral("alpha\nbeta"));
        radioGroup = named(new QGroupBox(QStringLiteral("Група"), this), "RadioGroup1");
        // The radio buttons get no object names: they are reached only by position, through the
        // group's items[i] keys.
        for (const char* item : {"r0", "r1", "r2"}) {
            radios.append(new QRadioButton(QString::fromLatin1(item), radioGroup));
        }
        combo = named(new QComboBox(this), "ComboBox1");
        combo->addItems({QStringLiteral("c0"), QStringLiteral("c1")});
        list = named(new QListWidget(this), "ListBox1");
        list->addItems({QStringLiteral("l0"), QStringLiteral("l1")});
        checkList = named(new QListWidget(this), "CheckListBox1");
        for (const char* item : {"k0", "k1"}) {
            auto* it = new QListWidgetItem(QString::fromLatin1(item), checkList);
            // Checkable, checked items let the test confirm that translating an item's text leaves
            // its check state alone.
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Checked);
        }
        tabs = named(new QTabWidget(this), "PageControl1");
        // Created without a parent; addTab reparents it into the tab widget, and its tab text is
        // what TabSheet1.Caption changes.
        page = named(new QWidget, "TabSheet1");
        tabs->addTab(page, QStringLiteral("Страница"));
        action = named(new QAction(QStringLiteral("Действие"), this), "MenuItem1");
        auto* menu = named(new QMenu(this), "Menu1");
        // A caption of "-" makes AddMenuItem produce a separator, which the test's isSeparator
        // check relies on.
        separator = AddMenuItem(menu, "N1", QStringLiteral("-"));
    }

    QPushButton* button;
    QCheckBox* check;
    QLabel* label;
    QLineEdit* edit;
    QPlainTextEdit* memo;
    QTextEdit* richMemo;
    QGroupBox* radioGroup;
    QList<QRadioButton*> radios;
    QComboBox* combo;
    QListWidget* list;
    QListWidget* checkList;
    QTabWidget* tabs;
    QWidget* page;
    QAction* action;
    QAction* separator;
};

} // namespace

TEST(ApplyLanguage, TranslatesTheFixedPropertiesOfEveryWidgetKind)
{
    // Section and keys in another case than the names: Windows INI files match without case.
    const QByteArray file = "[everykind]\r\n"
                            "EveryKind.Caption=Translated\r\n"
                            "EveryKind.Button1.Caption=" + kCancelBg + "\r\n"
                            "EVERYKIND.button1.hint=Press it\r\n"
                            "EveryKind.CheckBox1.Caption=Check\r\n"
                            "EveryKind.Label1.Caption=Label\r\n"
                            "EveryKind.Label1.Hint=\r\n"
                            "EveryKind.Edit1.Caption=edits have no caption\r\n"
                            "EveryKind.Edit1.Text=any other property is ignored\r\n"
                            "EveryKind.Edit1.Hint=Type here\r\n"
                            "EveryKind.Memo1.lines[0]=fsdef\r\n"
                            "EveryKind.Memo1.lines[1]=\r\n"
                            "EveryKind.Memo1.lines[2]=" + kThreeBg + "\r\n"
                            "EveryKind.Memo1.lines[4]=never added\r\n"
                            "EveryKind.RichEdit1.lines[1]=BETA\r\n"
                            "EveryKind.RadioGroup1.Caption=Group\r\n"
                            "EveryKind.RadioGroup1.items[0]=R0\r\n"
                            "EveryKind.RadioGroup1.items[1]=\r\n"
                            "EveryKind.RadioGroup1.items[5]=past the end\r\n"
                            "EveryKind.ComboBox1.items[1]=C1\r\n"
                            "EveryKind.ComboBox1.items[2]=past the end\r\n"
                            "EveryKind.ListBox1.items[0]=L0\r\n"
                            "EveryKind.CheckListBox1.items[1]=K1\r\n"
                            "EveryKind.TabSheet1.Caption=Page\r\n"
                            "EveryKind.MenuItem1.Caption=Act\r\n"
                            "EveryKind.MenuItem1.Hint=Does it\r\n"
                            "EveryKind.N1.Caption=-\r\n";
    const lc::IniFile ini = lc::IniFile::fromBytes(file);
    EveryKindForm form;
    // The window list may hold a null entry; it is passed over and the dialog after it is still
    // translated.
    lc::ApplyLanguage({nullptr, &form}, ini);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Translated"));
    EXPECT_EQ(form.button->text(), QStringLiteral("Отказ"));
    EXPECT_EQ(form.button->toolTip(), QStringLiteral("Press it"));
    EXPECT_EQ(form.check->text(), QStringLiteral("Check"));
    EXPECT_EQ(form.label->text(), QStringLiteral("Label"));
    EXPECT_EQ(form.label->toolTip(), QString()) << "an empty hint keeps the built-in one";
    // Edit1.Caption and Edit1.Text are both ignored: a line edit has no caption and Text is not a
    // translated property, so the built-in text stays.
    EXPECT_EQ(form.edit->text(), QStringLiteral("текст"));
    EXPECT_EQ(form.edit->toolTip(), QStringLiteral("Type here"));
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("one\n\nТри\nfour\n"));
    EXPECT_EQ(form.richMemo->toPlainText(), QStringLiteral("alpha\nBETA"));
    EXPECT_EQ(form.radioGroup->title(), QStringLiteral("Group"));
    ASSERT_EQ(form.radioGroup->findChildren<QRadioButton*>().size(), 3) << "translations never add items";
    EXPECT_EQ(form.radios[0]->text(), QStringLiteral("R0"));
    // Unlike memo lines, an empty items[1] keeps the built-in item text, and items[5] on a
    // three-button group is dropped.
    EXPECT_EQ(form.radios[1]->text(), QStringLiteral("r1"));
    EXPECT_EQ(form.radios[2]->text(), QStringLiteral("r2"));
    // items[2] on a two-entry combo neither adds an entry nor changes one.
    ASSERT_EQ(form.combo->count(), 2);
    EXPECT_EQ(form.combo->itemText(0), QStringLiteral("c0"));
    EXPECT_EQ(form.combo->itemText(1), QStringLiteral("C1"));
    EXPECT_EQ(form.list->item(0)->text(), QStringLiteral("L0"));
    EXPECT_EQ(form.checkList->item(1)->text(), QStringLiteral("K1"));
    EXPECT_EQ(form.checkList->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(form.tabs->tabText(0), QStringLiteral("Page"));
    EXPECT_EQ(form.action->text(), QStringLiteral("Act"));
    EXPECT_EQ(form.action->toolTip(), QStringLiteral("Does it"));
    // A separator keeps being a bare line, whatever caption the file gives it.
    EXPECT_TRUE(form.separator->isSeparator());
    EXPECT_EQ(form.separator->text(), QString());
}

TEST(ApplyLanguage, EmptyCaptionAndMissingKeysKeepTheBuiltInTexts)
{
    // The button key sits under [OtherForm], so it is never consulted: keys are looked up only in
    // the section named after the window.
    const lc::IniFile ini = lc::IniFile::fromBytes("[EveryKind]\r\nEveryKind.Caption=\r\n"
                                                   "[OtherForm]\r\nEveryKind.Button1.Caption=wrong section\r\n");
    EveryKindForm form;
    lc::ApplyLanguage({&form}, ini);
    // An empty window caption keeps the built-in title, just as an empty hint does.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Вграден"));
    EXPECT_EQ(form.button->text(), QStringLiteral("Бутон"));
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("one\ntwo\nthree\nfour\n"));
    EXPECT_EQ(form.radios[1]->text(), QStringLiteral("r1"));
}

TEST(ApplyLanguage, PortSettingsDialog)
{
    const lc::IniFile ini = lc::IniFile::fromBytes("[FormComport]\r\n"
                                                   "FormComport.Caption=\r\n"
                                                   "FormComport.BitBtn2.Caption=Cancel\r\n"
                                                   "FormComport.BitBtn1.Hint=" + kCancelBg + "\r\n"
                                                   "FormComport.IpEnter.Text=10.0.0\r\n");
    TFormComport form;
    // The dialog's built-in texts are read before translation, so the test need not hard-code
    // them.
    const QString builtInTitle = form.windowTitle();
    const QString builtInIp = form.findChild<QLineEdit*>(QStringLiteral("IpEnter"))->text();
    // The empty caption and the IpEnter.Text key leave the title and IP field as built; only
    // BitBtn2's caption and BitBtn1's hint change.
    lc::ApplyLanguage({&form}, ini);
    EXPECT_EQ(form.windowTitle(), builtInTitle);
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->toolTip(), fromCp1251(kCancelBg));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("IpEnter"))->text(), builtInIp);
}

TEST(SetStrPropIfExists, SetsOnlyANonEmptyCaptionOrHintThatExists)
{
    // Only the property names Caption and Hint are acted on, and only with a non-empty value on an
    // object that has such a text; anything else does nothing.
    QLineEdit edit(QStringLiteral("keep"));
    lc::SetStrPropIfExists(&edit, "Caption", "no caption on an edit");
    lc::SetStrPropIfExists(&edit, "Text", "not one of the two");
    EXPECT_EQ(edit.text(), QStringLiteral("keep"));

    QPushButton button(QStringLiteral("keep"));
    lc::SetStrPropIfExists(&button, "Caption", "");
    EXPECT_EQ(button.text(), QStringLiteral("keep"));
    // The name matches in any case, and the value arrives as cp1251 bytes that are decoded before
    // being set.
    lc::SetStrPropIfExists(&button, "caption", kThreeBg);
    EXPECT_EQ(button.text(), QStringLiteral("Три"));

    // A plain QObject with no such property and a null pointer must both be accepted without
    // effect; the test passes simply by returning.
    QObject plain;
    lc::SetStrPropIfExists(&plain, "Hint", "nothing to set");
    lc::SetStrPropIfExists(nullptr, "Hint", "nothing to set");
}
