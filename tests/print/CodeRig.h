#pragma once

// The code elements on a store of the simulated panel: widgets of their dialogs by object
// name, dots of the buffer in use, code records placed by hand.

#include "PrintRig.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

template <typename T>
T *child(QObject *dlg, const char *name)
{
    T *w = dlg->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}
#define EDIT(d, n) child<QLineEdit>(&(d), #n)
#define COMBO(d, n) child<QComboBox>(&(d), #n)
#define CHECK(d, n) child<QCheckBox>(&(d), #n)
#define LABEL(d, n) child<QLabel>(&(d), #n)
#define BUTTON(d, n) child<QPushButton>(&(d), #n)

struct CodeRig : PrintRig {
    using PrintRig::PrintRig;

    bool dot(int col, int row) const
    {
        return PrintData::dot(PrintData::current(store->status), PrintData::currentColumns(store->status), col, row);
    }
    // Code record i of the given type, its bottom row just above endRow.
    QrVar &place(int i, int type, int startCol, int endRow)
    {
        QrVar &r = store->print.qrVars[i];
        r = QrVar{};
        r.type = type;
        r.startColPos = startCol;
        r.endRowPos = endRow;
        r.inUse = 1;
        store->status.qrVarNum = qMax(int(store->status.qrVarNum), i + 1);
        return r;
    }
};
