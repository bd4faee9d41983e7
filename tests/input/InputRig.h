/*
 * Builds a small panel for input method tests: a folder tree with the language file, the input
 * method, and a shown page with four kinds of field whose key events are logged. A test makes an
 * InputRig, moves the focus with focus or clearFocus, works the keyboard or keypad, and then reads
 * the fields or the log. The files are written before MyInputMethod is created and the page is
 * shown after it. Focus changes are followed by settle, so that posted events have run before the
 * test looks at the result.
 */
#pragma once

#include "TestRoot.h"
#include "input/DigitalInput.h"
#include "input/InputMethod.h"
#include "input/MyInputMethod.h"
#include "platform/MessageBoxService.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <memory>

// Records the key events a field receives (and lets them through).
class KeyLog : public QObject {
public:
    struct Entry {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    QList<Entry> entries;
    // Counts presses and needs an exact match of the modifiers: a press with Shift is not found by
    // a call that leaves mods at its default.
    int count(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) const
    {
        int n = 0;
        for (const Entry &e : entries)
            n += (e.type == QEvent::KeyPress && e.key == key && e.modifiers == mods) ? 1 : 0;
        return n;
    }
    int releases() const
    {
        int n = 0;
        for (const Entry &e : entries)
            n += e.type == QEvent::KeyRelease ? 1 : 0;
        return n;
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            auto *k = static_cast<QKeyEvent *>(e);
            entries.append({e->type(), k->key(), k->modifiers()});
        }
        // Returning true here would swallow the event, and the field would never get the key.
        return false;
    }
};

// A panel root with a language file (and optional dictionary), the input method, and a
// full-screen page holding one field of each kind.
struct InputRig {
    // Declared before im, so it exists when the input method starts and is destroyed after it.
    TestRoot root;
    std::unique_ptr<MyInputMethod> im;
    QWidget page;
    // The four fields are children of page, which deletes them; the pointers own nothing.
    QLineEdit *line;
    QTextEdit *text;
    QSpinBox *spin;
    QDoubleSpinBox *dspin;
    KeyLog log;

    explicit InputRig(const QByteArray &dictionary = QByteArray(), const QByteArray &language = "Chinese")
    {
        MessageBoxService::clearHistory();
        root.writeFile("/home/dov/UseEn", language + "\r\nTEST_utf8.txt\r\n");
        // A null array, the default, writes no dictionary at all. An empty but non-null one writes
        // an empty file, so both cases can be tested.
        if (!dictionary.isNull())
            root.writeFile("/home/dov/TEST_utf8.txt", dictionary);
        im = std::make_unique<MyInputMethod>();
        page.setWindowFlag(Qt::FramelessWindowHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        page.setGeometry(screen);
        line = new QLineEdit(&page);
        text = new QTextEdit(&page);
        spin = new QSpinBox(&page);
        // The default range of a QSpinBox is 0 to 99, which would refuse negative and longer
        // numbers.
        spin->setRange(-1000, 1000);
        dspin = new QDoubleSpinBox(&page);
        for (QWidget *w : {static_cast<QWidget *>(line), static_cast<QWidget *>(text), static_cast<QWidget *>(spin),
                           static_cast<QWidget *>(dspin)}) {
            w->resize(120, 30);
            w->installEventFilter(&log);
        }
        text->resize(200, 60);
        line->move(10, 10);
        text->move(10, 60);
        spin->move(10, 140);
        dspin->move(10, 180);
        page.show();
        page.activateWindow();
        if (!QTest::qWaitForWindowActive(&page))
            qWarning("input rig: page not active");
        clearFocus();   // activation focuses the first field
    }

    InputMethod *keyboard() const { return im->getInputMethod(); }
    DigitalInput *keypad() const { return im->getDigitalInput(); }
    int W() const { return QGuiApplication::primaryScreen()->geometry().width(); }
    int H() const { return QGuiApplication::primaryScreen()->geometry().height(); }

    // Focuses a field (moved to its top-left corner in page coordinates first when asked).
    void focus(QWidget *w, QPoint at = QPoint(-1, -1))
    {
        // The default (-1, -1) means stay in place. x alone decides, so a position with a negative
        // x is ignored.
        if (at.x() >= 0)
            w->move(at);
        w->setFocus(Qt::MouseFocusReason);
        settle();
    }
    void clearFocus()
    {
        if (QWidget *f = QApplication::focusWidget())
            f->clearFocus();
        settle();
    }
    // Lets the activation of a newly shown panel come and go.
    static void settle()
    {
        // One pass may post new events while it handles others; the extra passes pick those up. It
        // does not wait for timers.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};
