/*
 * A right-aligned line edit that shows a number without decimals and reads the typed text back as
 * a double.
 */
#include "scaleparams/widgets/TCurrencyEdit.h"

#include <QRegularExpressionValidator>

namespace lc {

TCurrencyEdit::TCurrencyEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,15}([.,][0-9]*)?")), this));
    SetValue(0);
}

double TCurrencyEdit::Value() const
{
    QString typed = text().trimmed();
    typed.replace(u',', u'.');
    bool ok = false;
    const double value = typed.toDouble(&ok);
    return ok ? value : 0.0;
}

void TCurrencyEdit::SetValue(double value)
{
    setText(QString::number(value, 'f', 0));
}

} // namespace lc
