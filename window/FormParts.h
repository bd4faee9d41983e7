#pragma once

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QWidget>

// Small pieces the machine pages' hand-written forms share.
namespace FormParts {

template <class W>
W *named(QWidget *page, const char *name)
{
    auto *w = new W(page);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QSpinBox *spin(QWidget *page, const char *name, int min, int max, int step, int value)
{
    auto *box = named<QSpinBox>(page, name);
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

// The Apply buttons' colour, the same in every state.
inline void paintButton(QPushButton *button, const QColor &colour)
{
    QPalette palette = button->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(g, QPalette::Button, colour);
    button->setPalette(palette);
}

} // namespace FormParts
