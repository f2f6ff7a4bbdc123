#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <utility>

namespace lc {

// A child widget under the objectName that language files and tests find it by.
template <typename T, typename... Args>
T* named(QWidget* parent, const char* name, Args&&... args)
{
    auto* w = new T(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    return named<QPushButton>(parent, name, caption);
}

} // namespace lc
