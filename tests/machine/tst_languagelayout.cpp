// Every page and dialog of the window at the panel's 800 x 600 in each interface language, set
// up the way start-up does it: no label or button text is wider than its widget (the widget's
// own font metrics), no Chinese is left on them, and every Chinese text the window asks the
// translator for has an answer.
#include "FreePorts.h"
#include "TestRoot.h"

#include "app/Startup.h"
#include "core/SysPara.h"
#include "window/InkJetPrinter.h"
#include "platform/ClockService.h"
#include "platform/FontTable.h"
#include "platform/MessageBoxService.h"
#include "settings/PrintSetting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QMap>
#include <QSet>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

bool hasHan(const QString &s)
{
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return han.match(s).hasMatch();
}

// Asked after the language's own translator: whatever reaches it found no translation there.
class MissRecorder : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        // The program's Chinese texts, and the toolkit's button texts the language files carry.
        if (hasHan(text) || qstrcmp(context, "QPlatformTheme") == 0)
            misses.insert(QString::fromLatin1(context) + " | " + text);
        return QString();
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> misses;
};

QString plain(const QString &text)
{
    QString s = text;
    s.remove(QRegularExpression("&(?!&)"));
    return s;
}

int widest(const QFontMetrics &fm, const QString &text)
{
    int w = 0;
    for (const QString &line : text.split('\n'))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

// Where a label draws its text, in its parent's coordinates.
QRect labelTextRect(QLabel *l, int width)
{
    const QRect c = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int h = qMin(c.height(), l->fontMetrics().height() * int(l->text().count('\n') + 1));
    QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(), QSize(qMin(width, c.width()), h), c);
    return r.translated(l->pos());
}

// A sibling drawn over the label's text (a later child of the same parent sits above it).
QWidget *coveringSibling(QLabel *l, int textWidth)
{
    QWidget *parent = l->parentWidget();
    if (!parent || l->text().isEmpty())
        return nullptr;
    const QRect text = labelTextRect(l, textWidth);
    const QObjectList &children = parent->children();
    for (qsizetype i = children.indexOf(l) + 1; i < children.size(); ++i) {
        auto *sibling = qobject_cast<QWidget *>(children.at(i));
        if (sibling && !sibling->isWindow() && sibling->isVisibleTo(parent) && sibling->geometry().intersects(text))
            return sibling;
    }
    return nullptr;
}

// Room the widget's style leaves for the text, and the width the text needs.
bool fits(QWidget *w, int *need, int *room)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // A placeholder shows in the edit's text area, between its side margins.
        if (e->placeholderText().isEmpty() || !e->text().isEmpty())
            return true;
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QMargins m = e->textMargins();
        *need = fm.horizontalAdvance(e->placeholderText());
        *room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - m.left() - m.right() - 4;
        return *need <= *room;
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().isEmpty() || Qt::mightBeRichText(l->text()))
            return true;
        if (l->wordWrap()) {
            // Wrapped lines need the label's height; a centred text loses its first line's top.
            const QRect c = l->contentsRect();
            *need = l->heightForWidth(l->width());
            *room = l->height();
            return c.height() <= 0 || *need <= *room;
        }
        *need = widest(fm, l->text()) + 2 * l->margin() + qMax(0, l->indent());
        *room = l->contentsRect().width();
        return *need <= *room;
    }
    auto *b = qobject_cast<QAbstractButton *>(w);
    if (!b || b->text().isEmpty())
        return true;
    const QString text = plain(b->text());
    QStyle *style = b->style();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(b))
        contents = QStyle::SE_RadioButtonContents;
    // The text shares the contents rectangle with the icon.
    const int extra = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    *need = widest(fm, text) + extra;
    *room = style->subElementRect(contents, &opt, b).width();
    return *need <= *room;
}

QString where(QWidget *w)
{
    QStringList names;
    for (QWidget *p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            names.prepend(p->objectName());
    return names.join('/');
}

struct Clip {
    QString text;
    int need = 0;
    int room = 0;
    bool strict = false;   // no allowance for what Chinese already needs
};
struct Findings {
    QMap<QString, Clip> clipped;   // widget -> what does not fit
    QStringList chinese;
};

// Widgets whose Chinese text already overruns them with the fonts of this machine, and by how
// much: there the form's geometry is short, and a translation may take as much as the Chinese
// text does, no more. Filled by the Chinese row, which runs first.
QMap<QString, int> g_chineseNeed;

void inspect(QWidget *top, Findings *f, bool checkChinese)
{
    QCoreApplication::processEvents();
    const QList<QWidget *> all = top->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisibleTo(top) || w->width() <= 0)
            continue;
        int need = 0, room = 0;
        if (!fits(w, &need, &room)) {
            QString text;
            if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                text = b->text();
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                text = e->placeholderText();
            // Only a single line's width may be as tight as in Chinese: a cut height, a
            // placeholder or an icon pushed out is a fault in every language.
            const bool strict = qobject_cast<QLineEdit *>(w) ||
                                (qobject_cast<QLabel *>(w) && qobject_cast<QLabel *>(w)->wordWrap());
            f->clipped.insert(where(w), {text, need, room, strict});
        }
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (!l->wordWrap() && !Qt::mightBeRichText(l->text()))
                if (QWidget *over = coveringSibling(l, widest(l->fontMetrics(), plain(l->text()))))
                    f->clipped.insert(where(w) + " under " + over->objectName(), {l->text(), 0, 0, true});
        }
        if (!checkChinese)
            continue;
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        if (hasHan(text))
            f->chinese << where(w) + " \"" + text + "\"";
    }
}

// Every tab of top's tab widgets in turn, nested ones too.
void walkTabs(QWidget *top, Findings *f, bool checkChinese)
{
    inspect(top, f, checkChinese);
    for (QTabWidget *tabs : top->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(top))
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            inspect(tabs->widget(i), f, checkChinese);
            if (checkChinese && hasHan(tabs->tabText(i)))
                f->chinese << where(tabs) + " tab \"" + tabs->tabText(i) + "\"";
        }
        tabs->setCurrentIndex(was);
    }
}

} // namespace

class TstLanguageLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPageFits_data();
    void everyPageFits();
};

void TstLanguageLayout::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create("Windows"));
}

void TstLanguageLayout::everyPageFits_data()
{
    QTest::addColumn<QByteArray>("language");
    for (const char *l : {"Chinese", "English", "Turkish", "Spanish", "Thai", "Vietnamese", "Farsi"})
        QTest::newRow(l) << QByteArray(l);
}

void TstLanguageLayout::everyPageFits()
{
    QFETCH(QByteArray, language);
    const bool chinese = language == "Chinese";
    ClockService::instance().setVirtual(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
    TestRoot root(true);
    root.installTranslations();
    QVERIFY(root.writeFile("/home/dov/UseEn", language + "\r\nWINPY_utf8.txt\r\n"));
    FontTable::loadFontFolder();
    MessageBoxService::setResponder([](const MessageBoxService::Request &) { return int(MessageBoxService::Ok); });
    const QFont appFont = QApplication::font();

    MissRecorder recorder;
    QApplication::installTranslator(&recorder);
    QTranslator translator;
    QVERIFY(Startup::applyLanguage(Startup::chooseLanguage(), &translator));
    QCOMPARE(QApplication::layoutDirection(), language == "Farsi" ? Qt::RightToLeft : Qt::LeftToRight);
    // The recorder hears of a text the language file lacks.
    QCoreApplication::translate("TstLanguageLayout", "没有的文本");
    QVERIFY(recorder.misses.remove("TstLanguageLayout | 没有的文本"));

    const InkJetPrinter::Config windowPorts = freeWindowPorts();
    auto *w = new InkJetPrinter(nullptr, nullptr, windowPorts);
    w->stopControlTick();
    w->resize(800, 600);
    w->show();
    QCoreApplication::processEvents();
    // Then every access right and the dot-picture edit mode, as an operator gets them: all ten
    // pages and what their rights show.
    w->onAuthChanged(~0);
    w->sysPara->para.editMode = 1;
    w->onchangeEditMode(1);
    QCoreApplication::processEvents();
    QCOMPARE(w->count(), 10);

    // All ten tabs in view in the interface font, none behind the scroll arrows; in Chinese
    // that font is the folder's own WenQuanYiMH at 16 px, not a stand-in.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QTabBar *bar = w->tabBar();
    QVERIFY2(bar->sizeHint().width() <= w->width(),
             qPrintable(QString("the tabs take %1 px of %2").arg(bar->sizeHint().width()).arg(w->width())));
    QVERIFY(bar->tabRect(0).left() >= 0 && bar->tabRect(w->count() - 1).right() < w->width());
    if (chinese) {
        const QFontInfo tabFont(bar->font());
        QCOMPARE(tabFont.pixelSize(), 16);
        QCOMPARE(tabFont.family(), FontTable::family("WenQuanYiMH"));
        QVERIFY2(FontTable::family("WenQuanYiMH").contains("Micro Hei"), qPrintable(FontTable::family("WenQuanYiMH")));
    }

    // TARVEL_SHOTS=<folder>: the main screen and the print settings page as PNG pictures.
    const QString shots = qEnvironmentVariable("TARVEL_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        w->setCurrentIndex(0);
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(shots + "/" + language.toLower() + "-main.png"));
        w->setCurrentWidget(w->printSetting());
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(shots + "/" + language.toLower() + "-printsetting.png"));
    }

    Findings f;
    for (int i = 0; i < w->count(); ++i) {
        w->setCurrentIndex(i);
        walkTabs(w->widget(i), &f, !chinese);
        if (!chinese && hasHan(w->tabText(i)))
            f.chinese << "tab \"" + w->tabText(i) + "\"";
    }
    // The warning window with each fault's title and remedies.
    {
        QWidget *warning = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "DlgMyWarring")
                warning = top;
        QVERIFY(warning);
        SysStatus &st = w->sysPara->status;
        st.fpgaStatus.faultBits = 0xFF;
        st.phaseFault = 1;
        const struct {
            const char *slot;
            int viscosity;
        } faults[] = {{"onStatusHighVoltageFault", 0}, {"onStatusInkLeak", 0},     {"onStatusInkWaterLevel", 0},
                      {"onStatusRecycleWarn", 0},      {"onStatusSolvLevelWarn", 0}, {"onStatusViscosityWarn", 1},
                      {"onStatusViscosityWarn", 2},    {"onStatusChargefault", 0}};
        for (const auto &fault : faults) {
            st.viscosityFault = fault.viscosity;
            QVERIFY(QMetaObject::invokeMethod(w->widget(0), fault.slot));
            QVERIFY(warning->isVisible());
            if (!shots.isEmpty() && qstrcmp(fault.slot, "onStatusHighVoltageFault") == 0)
                QVERIFY(warning->grab().save(shots + "/" + language.toLower() + "-hv-warning.png"));
            Findings one;
            inspect(warning, &one, !chinese);
            for (auto it = one.clipped.cbegin(); it != one.clipped.cend(); ++it)
                f.clipped.insert(QString(fault.slot) + QString::number(fault.viscosity) + ":" + it.key(), *it);
            f.chinese << one.chinese;
        }
        warning->hide();
        st.fpgaStatus.faultBits = 0;
        st.phaseFault = 0;
        st.viscosityFault = 0;
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(top);
        if (!dialog || qobject_cast<QMessageBox *>(top) || top->isVisible())
            continue;
        dialog->show();
        walkTabs(dialog, &f, !chinese);
        dialog->hide();
    }
    delete w;

    QApplication::removeTranslator(&translator);
    QApplication::removeTranslator(&recorder);
    QApplication::setFont(appFont);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    MessageBoxService::clearResponder();
    ClockService::instance().setReal();

    f.chinese.removeDuplicates();
    QStringList misses = recorder.misses.values();
    misses.sort();
    // In Chinese the program's texts are their own; the toolkit's buttons are Chinese too.
    if (chinese)
        QCOMPARE(misses.filter(QRegularExpression("^QPlatformTheme ")), QStringList());
    QStringList clipped;
    for (auto it = f.clipped.cbegin(); it != f.clipped.cend(); ++it) {
        const QString line = QString("%1 \"%2\" needs %3 px, has %4").arg(it.key(), it->text).arg(it->need).arg(it->room);
        if (chinese && !it->strict)
            g_chineseNeed.insert(it.key(), it->need);
        if (!it->strict && (chinese || it->need <= g_chineseNeed.value(it.key(), 0)))
            qWarning().noquote() << "tight already in Chinese:" << line;
        else
            clipped << line;
    }
    for (const QString &c : clipped)
        qWarning().noquote() << "clipped:" << c;
    QVERIFY2(clipped.isEmpty(), qPrintable(QString::number(clipped.size()) + " texts do not fit"));
    if (!chinese) {
        for (const QString &c : f.chinese)
            qWarning().noquote() << "Chinese left:" << c;
        for (const QString &m : misses)
            qWarning().noquote() << "asked without an answer:" << m;
        QVERIFY2(f.chinese.isEmpty(), "Chinese left on the interface");
        QVERIFY2(misses.isEmpty(), "texts asked for without a translation");
    }
}

QTEST_MAIN(TstLanguageLayout)
#include "tst_languagelayout.moc"
