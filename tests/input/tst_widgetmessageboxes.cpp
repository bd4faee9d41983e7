/*
 * Runs a table of requests through WidgetMessageBoxes::present() and checks both the box that
 * appears and the number that comes back. present() blocks until the box is answered, so a timer
 * started before the call reads the box and answers it from inside the modal event loop. What it
 * reads is kept in locals and compared only after the call has returned.
 */
#include "input/WidgetMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The presenter shows the service's request as a modal box over the window of the object it
// belongs to and returns what was pressed, as the service's callers expect it.
class TestWidgetMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void present_data();
    void present();
};

void TestWidgetMessageBoxes::present_data()
{
    using S = MessageBoxService;
    // Enum and flag values travel as int, which QFETCH reads without a metatype registration;
    // present() casts them back.
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<QStringList>("custom");
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<QString>("press");   // button text, or "" to close the box
    QTest::addColumn<int>("expected");

    const int okCancel = int(S::StandardButtons(S::Ok) | S::Cancel);
    QTest::newRow("OK of OK/Cancel") << int(S::Information) << okCancel << int(S::NoButton) << QStringList() << 0
                                     << "OK" << int(S::Ok);
    QTest::newRow("Cancel, the default") << int(S::Warning) << okCancel << int(S::Cancel) << QStringList() << 0
                                         << "Cancel" << int(S::Cancel);
    // The label carries its mnemonic "&", because present() compares with the raw button text.
    QTest::newRow("Yes of a question") << int(S::Question) << int(S::StandardButtons(S::Yes) | S::No)
                                       << int(S::NoButton) << QStringList() << 0 << "&Yes" << int(S::Yes);
    // Own buttons answer with their index: "不保存" is entry 1 of the list, so 1 is expected,
    // although entry 2 is the default.
    QTest::newRow("second own button") << int(S::Information) << int(S::NoButton) << int(S::NoButton)
                                       << QStringList{"保存", "不保存", "取消"} << 2 << "不保存" << 1;
    // Closing has to give -1, since 0 would mean the first button.
    QTest::newRow("own buttons, closed") << int(S::Question) << int(S::NoButton) << int(S::NoButton)
                                         << QStringList{"Yes", "No"} << 0 << "" << -1;
}

void TestWidgetMessageBoxes::present()
{
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, defaultButton);
    QFETCH(QStringList, custom);
    QFETCH(int, defaultIndex);
    QFETCH(QString, press);
    QFETCH(int, expected);

    QWidget window;
    QObject owner(&window);   // a plain object of the window: the box still goes over the window
    MessageBoxService::Request req{MessageBoxService::Icon(icon), "提示", "是否保存?",
                                   MessageBoxService::StandardButtons(buttons),
                                   MessageBoxService::StandardButton(defaultButton), custom, defaultIndex};

    QString seenTitle, seenText, defaultText;
    QWidget *seenParent = nullptr;
    int seenIcon = -1;
    bool pressed = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || pressed)
            return;
        // Set before the box is answered, so that a later tick cannot answer it a second time.
        pressed = true;
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        seenParent = box->parentWidget();
        if (QPushButton *d = box->defaultButton())
            defaultText = d->text();
        if (press.isEmpty()) {
            box->reject();
            return;
        }
        // The text has to match a button exactly; without a match the box stays open and present()
        // does not return.
        for (QAbstractButton *b : box->buttons())
            if (b->text() == press)
                b->click();
    });
    poll.start();
    WidgetMessageBoxes presenter;
    const int answer = presenter.present(&owner, req);

    QVERIFY(pressed);
    QCOMPARE(answer, expected);
    QCOMPARE(seenTitle, QString("提示"));
    QCOMPARE(seenText, QString("是否保存?"));
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenParent, &window);
    // In the three-button row custom.value(2) is "取消". Rows with standard buttons and no default
    // skip this check.
    if (!custom.isEmpty())
        QCOMPARE(defaultText, custom.value(defaultIndex));
    else if (defaultButton == MessageBoxService::Cancel)
        QCOMPARE(defaultText, QString("Cancel"));
}

QTEST_MAIN(TestWidgetMessageBoxes)
#include "tst_widgetmessageboxes.moc"
