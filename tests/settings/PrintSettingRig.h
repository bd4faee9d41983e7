#pragma once

// The print-settings page bound to a store on the simulated panel, in its own root and
// virtual time; message boxes are answered and kept.

#include "SimStoreRig.h"
#include "platform/MessageBoxService.h"
#include "settings/PrintSetting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QVariant>
#include <cstring>
#include <memory>

struct PrintSettingRig : SimStoreRig {
    explicit PrintSettingRig(const QDateTime &start = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)))
        : SimStoreRig(start)
    {
        MessageBoxService::clearHistory();
        MessageBoxService::setResponder([this](const MessageBoxService::Request &r) { return answer(r); });
        page = std::make_unique<PrintSetting>();
        page->bindSysPara(store);
    }
    ~PrintSettingRig()
    {
        page.reset();
        MessageBoxService::clearResponder();
        MessageBoxService::clearHistory();
    }

    int answer(const MessageBoxService::Request &) const { return boxAnswer; }

    template <class W = QWidget>
    W *widget(const char *name) const
    {
        W *w = page->findChild<W *>(QString::fromLatin1(name));
        if (!w)
            qWarning("no widget %s", name);
        return w;
    }

    // The value a widget shows: a spin box its number, a box its checked state, a list its index.
    QVariant shown(const char *name) const
    {
        QWidget *w = widget(name);
        if (auto *s = qobject_cast<QSpinBox *>(w))
            return s->value();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentIndex();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->isChecked();
        return {};
    }
    void edit(const char *name, const QVariant &v) const
    {
        QWidget *w = widget(name);
        if (auto *s = qobject_cast<QSpinBox *>(w))
            s->setValue(v.toInt());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setCurrentIndex(v.toInt());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            b->setChecked(v.toBool());
    }

    // Record bytes: an unsigned little-endian field of size bytes, or the bits of mask in one byte.
    quint32 field(int offset, int size, quint8 mask = 0) const
    {
        const auto *b = reinterpret_cast<const quint8 *>(&store->para) + offset;
        if (mask) {
            int shift = 0;
            while (!((mask >> shift) & 1))
                ++shift;
            return (b[0] & mask) >> shift;
        }
        quint32 v = 0;
        std::memcpy(&v, b, size_t(size));
        return v;
    }
    void setField(int offset, int size, quint32 value, quint8 mask = 0)
    {
        auto *b = reinterpret_cast<quint8 *>(&store->para) + offset;
        if (mask) {
            int shift = 0;
            while (!((mask >> shift) & 1))
                ++shift;
            b[0] = quint8((b[0] & ~mask) | ((value << shift) & mask));
            return;
        }
        std::memcpy(b, &value, size_t(size));
    }

    int boxCount(const QString &text) const
    {
        int n = 0;
        for (const auto &r : MessageBoxService::history())
            n += r.text == text;
        return n;
    }

    std::unique_ptr<PrintSetting> page;
    int boxAnswer = MessageBoxService::Ok;
};
