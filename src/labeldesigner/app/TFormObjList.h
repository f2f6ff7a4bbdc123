#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class QListWidget;
class QPushButton;

namespace lc {

class Prompts;
class TPLLab;

// "Списък на обектите": one line per element of the label, for selecting, editing and deleting
// it. The main window hands it the label control and shows it modally. Symbols and paragraphs
// have no line, so each line keeps the position of the element it describes.
class TFormObjList : public QDialog {
    Q_OBJECT

public:
    explicit TFormObjList(QWidget* parent = nullptr);
    ~TFormObjList() override;

    void SetLab(TPLLab* lab) { m_lab = lab; }
    // Questions go here; the window's own message boxes until then. Not owned.
    void setPrompts(Prompts* prompts);

    // Fills the list from the label and selects the element of the first line.
    void FormActivate();
    void SpisykClick();
    void EditClick();
    void DeleteClick();

    QListWidget* Spisyk;
    QPushButton* BitBtn1; // "Редактиране"
    QPushButton* BitBtn2; // "Изтриване"
    QPushButton* BitBtn3; // "Край"

protected:
    void showEvent(QShowEvent* event) override;

private:
    TPLLab* m_lab = nullptr;
    QList<qsizetype> m_elementIndexes; // of each line
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts* m_prompts;
};

} // namespace lc
