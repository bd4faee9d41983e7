/*
 * Turns presses on the on-screen keys into text and key events for the owner. Character keys are
 * translated from their captions and sent through userInputed. In Chinese lower case, letters
 * collect in composition instead: fillPinyinLabel finds the matching range of dictionary keys,
 * displayHanziToLabel fills the five candidate labels, and a tap on a label commits its text.
 * Captions are therefore state, rewritten by the layout methods and read back by the handlers. The
 * dictionary is static and must be loaded by initInputMethod before pinyin yields candidates.
 */
#include "input/InputMethod.h"

#include "core/Public.h"
#include "input/ClickLabel.h"
#include "input/InsertSpaceNumDialog.h"
#include "input/MyInputMethod.h"
#include "input/Ui_InputMethod.h"
#include "platform/MessageBoxService.h"
#include "platform/PanelPaths.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>
#include <QTextStream>
#include <algorithm>

// The hash owns its lists; initInputMethod and the destructor delete them. candidateList merely
// borrows one.
QHash<QString, QStringList *> *InputMethod::pinyinHash = nullptr;
QStringList InputMethod::pinyinHashKeys;
QStringList InputMethod::pinyinHashQStringList;

namespace {

// Kept at file scope because candidateList points at it after the handler returns.
QStringList specialChars;
bool specialCharsInit = false;
QStringList s_list;

// Where the long space press was made; the further spaces go back there.
QPointer<QWidget> spaceTarget;

// Captions of the 21 character keys (digit row and punctuation) on each page.
const char16_t *const englishDigits[21] = {u"`", u"1", u"2", u"3",  u"4", u"5", u"6", u"7", u"8", u"9", u"0",
                                           u"-", u"=", u"[", u"]",  u"\\", u";", u"'", u",", u".", u"/"};
// An index means the same key in all four tables and in charKeys: entry 1 is 1 or !, entry 13 is
// [, {, 【 or 『. Each entry but & also needs an identity in captionMap, or setPage leaves the key
// blank.
const char16_t *const englishSymbols[21] = {u"~", u"!", u"@", u"#", u"$", u"%",  u"^", u"&", u"*", u"(", u")",
                                            u"_", u"+", u"{", u"}", u"|", u":", u"\"", u"<", u">", u"?"};
const char16_t *const chineseDigits[21] = {u"·", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"0",
                                           u"-", u"=", u"【", u"】", u"、", u"；", u"‘", u"，", u"。", u"/"};
const char16_t *const chineseSymbols[21] = {u"～", u"！", u"@", u"#", u"￥", u"%", u"…", u"&", u"*", u"（", u"）",
                                            u"—", u"+", u"『", u"』", u"|", u"：", u"“", u"《", u"》", u"？"};

// Bengali layout: key captions (A..Z, digits 1..9 then 0) and what they commit.
const char16_t bengaliLower[26] = {0x4E24, 0x4E25, 0x4E53, 0x4E27, 0x4E28, 0x4E54, 0x4E2A, 0x4E2B, 0x4E56,
                                   0x4E2D, 0x4E58, 0x4E59, 0x4E30, 0x4E5D, 0x4E32, 0x4E5E, 0x4E34, 0x4E5F,
                                   0x4E60, 0x4E61, 0x4E38, 0x4E39, 0x4E3A, 0x4E3B, 0x4E66, 0x4E3D};
const char16_t bengaliCapital[26] = {0x4E0A, 0x4E0B, 0x4E0C, 0x4E0D, 0x4E0E, 0x4E49, 0x4E10, 0x4E11, 0x4E4B,
                                     0x4E13, 0x4E14, 0x4E15, 0x4E16, 0x4E4C, 0x4E18, 0x4E19, 0x4E1A, 0x4E1B,
                                     0x4E1C, 0x4E1D, 0x4E1E, 0x4E4E, 0x4E4F, 0x4E50, 0x4E22, 0x4E52};
const char16_t bengaliDigits[10] = {0x4E00, 0x4E01, 0x4E3E, 0x4E03, 0x4E43, 0x4E45, 0x4E48, 0x4E07, 0x4E08, 0x4E09};

// The position in either table gives the letter, so index 2 becomes c or C. Text that is longer or
// not in the tables comes back unchanged, which lets digits, punctuation and candidates pass
// through.
QString bengaliLetterToLatin(const QString &text)
{
    if (text.size() != 1)
        return text;
    const char16_t c = text.at(0).unicode();
    for (int i = 0; i < 26; ++i) {
        if (bengaliLower[i] == c)
            return QString(QChar('a' + i));
        if (bengaliCapital[i] == c)
            return QString(QChar('A' + i));
    }
    return text;
}

// "1".."9","0" for a Bengali digit caption, else a null string.
QString bengaliDigitToLatin(const QString &text)
{
    if (text.size() != 1)
        return QString();
    // The table follows the key row, with 0 after 9: index 0 gives 1, index 8 gives 9 and index 9
    // gives 0.
    for (int i = 0; i < 10; ++i)
        if (bengaliDigits[i] == text.at(0).unicode())
            return QString(QChar(i == 9 ? '0' : '1' + i));
    return QString();
}

// The space dialog had the focus; when it closes, give it back to the field the space key
// was typing into.
void returnFocusToSpaceTarget()
{
    // The pointer turns null by itself if the field is destroyed while the dialog is open.
    if (spaceTarget) {
        // The window is activated first, since a widget receives keyboard focus only in the active
        // window.
        QApplication::setActiveWindow(spaceTarget->window());
        spaceTarget->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

// The keyboard must not take the focus, because the keys act on whichever field has it. The
// preview label is a separate top-level window with the same flags, and the space dialog has no
// parent, so the destructor deletes it.
InputMethod::InputMethod(MyInputMethod *ownerArg, QWidget *parent, const QString &language)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      owner(ownerArg), ui(new Ui_InputMethod), keyPreview(nullptr, windowFlags()),
      insertSpaceDialog(new InsertSpaceNumDialog)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    // captionMap serves three readers: setPage turns a table character into a caption,
    // onDigitalPunctuationClicked turns a caption into typed text, and onKeyPressed picks the
    // preview text.
    for (char c = '0'; c <= '9'; ++c)
        captionMap.insert(QString(QChar(c)), QString(QChar(c)));
    static const char16_t *const identities[] = {
        u"`", u"~", u"·", u"～", u"!", u"！", u"@", u"#", u"$", u"￥", u"%", u"^", u"…", u"*", u"(", u")", u"（",
        u"）", u"-", u"_", u"—", u"+", u"=", u"[", u"]", u"【", u"】", u"{", u"}", u"『", u"』", u"\\", u"|", u"、",
        u";", u"；", u":", u"：", u"'", u"\"", u"‘", u"“", u",", u"，", u"<", u"《", u".", u"。", u">", u"》", u"/",
        u"?", u"？"};
    for (const char16_t *s : identities)
        captionMap.insert(QString::fromUtf16(s), QString::fromUtf16(s));
    // A button treats a single & as a mnemonic mark and hides it, so the caption is doubled. The
    // second entry turns the doubled caption back into one & when the key is typed.
    captionMap.insert("&", "&&");
    captionMap.insert("&&", "&");
    // Letters map to capitals for the preview alone; onCharClicked sends the caption without using
    // the map.
    for (char c = 'a'; c <= 'z'; ++c)
        captionMap.insert(QString(QChar(c)), QString(QChar(c - 'a' + 'A')));

    ui->setupUi(this);

    QPushButton *const chars[21] = {ui->Key_QuoteLeft,  ui->Key_one,          ui->Key_two,       ui->Key_three,
                                    ui->Key_four,       ui->Key_five,         ui->Key_six,       ui->Key_seven,
                                    ui->Key_eight,      ui->Key_nine,         ui->Key_zero,      ui->Key_Minus,
                                    ui->Key_Equal,      ui->Key_BracketLeft,  ui->Key_BracketRight,
                                    ui->Key_BackSlash,  ui->Key_Semicolon,    ui->Key_Apostrophe, ui->Key_Comma,
                                    ui->Key_Period,     ui->Key_Slash};
    std::copy(chars, chars + 21, charKeys);
    QPushButton *const abc[26] = {ui->Key_A, ui->Key_B, ui->Key_C, ui->Key_D, ui->Key_E, ui->Key_F, ui->Key_G,
                                  ui->Key_H, ui->Key_I, ui->Key_J, ui->Key_K, ui->Key_L, ui->Key_M, ui->Key_N,
                                  ui->Key_O, ui->Key_P, ui->Key_Q, ui->Key_R, ui->Key_S, ui->Key_T, ui->Key_U,
                                  ui->Key_V, ui->Key_W, ui->Key_X, ui->Key_Y, ui->Key_Z};
    std::copy(abc, abc + 26, letters);

    ClickLabel *const labels[5] = {ui->hanzi_1ch, ui->hanzi_2ch, ui->hanzi_3ch, ui->hanzi_4ch, ui->hanzi_5ch};
    for (int i = 0; i < 5; ++i) {
        candidateLabels[i] = labels[i];
        if (!labels[i]) {
            MessageBoxService::critical(nullptr, tr("错误"), tr("hanziDisplayLabels缺少初始化"));
            continue;
        }
        labels[i]->setText(QString());
        connect(labels[i], &ClickLabel::pressed, this, &InputMethod::onHanziLabelClicked);
    }

    for (QPushButton *k : charKeys)
        buttonConnect(k, this, SLOT(onDigitalPunctuationClicked()));
    // The space key has two roles: the press types one space at once, and the same press starts
    // the timer that may open the dialog for more.
    buttonConnect(ui->Key_Space, this, SLOT(onDigitalPunctuationClicked()));
    connect(ui->Key_Space, &QPushButton::pressed, this, &InputMethod::spaceKeyPressed);
    connect(ui->Key_Space, &QPushButton::released, this, &InputMethod::spaceKeyRelease);
    for (QPushButton *k : letters)
        buttonConnect(k, this, SLOT(onCharClicked()));
    buttonConnect(ui->Key_ShiftLeft, this, SLOT(onShiftClicked()));
    buttonConnect(ui->pushButtonCaps, this, SLOT(onpushButtonCapspressed()));
    buttonConnect(ui->Key_Ctrl, this, SLOT(onKeyCtrlpressed()));
    buttonConnect(ui->Key_Backspace, this, SLOT(onBackspaceClicked()));
    buttonConnect(ui->Key_Enter, this, SLOT(onEnterClicked()));
    buttonConnect(ui->Key_Left, this, SLOT(onKeyLeftpressed()));
    buttonConnect(ui->Key_Down, this, SLOT(onKeyDownpressed()));
    buttonConnect(ui->Key_Up, this, SLOT(onKeyUppressed()));
    buttonConnect(ui->Key_Right, this, SLOT(onKeyRightpressed()));
    buttonConnect(ui->Key_Home, this, SLOT(onKeyHomepressed()));
    buttonConnect(ui->Key_End, this, SLOT(onKeyEndpressed()));
    buttonConnect(ui->Key_delete, this, SLOT(onKeydeletepressed()));
    buttonConnect(ui->Key_Last, this, SLOT(onKeyLastClicked()));
    buttonConnect(ui->Key_Next, this, SLOT(onKeyNextClicked()));
    buttonConnect(ui->Key_SpecialChar, this, SLOT(onKeySpecialCharpressed()));
    // This key acts on release, unlike the others, which act on touch down.
    connect(ui->Key_InputMethodSelect, &QPushButton::released, this, &InputMethod::onInputMethodClicked);

    // As a member, the timer is destroyed before the QWidget base and leaves the child list then,
    // so the base does not try to delete it.
    spaceHoldTimer.setParent(this);
    spaceHoldTimer.setInterval(700);
    connect(&spaceHoldTimer, &QTimer::timeout, this, &InputMethod::spaceKeyLongPressed);
    backspaceRepeatTimer.setInterval(50);
    connect(&backspaceRepeatTimer, &QTimer::timeout, this, &InputMethod::backKeyLongPressed);
    connect(insertSpaceDialog, &QDialog::rejected, this, &returnFocusToSpaceTarget);
    connect(insertSpaceDialog, &QDialog::accepted, this, &InputMethod::onInsertSpaceNumDialogAccepted);

    keyPreview.setAlignment(Qt::AlignCenter);
    keyPreview.setFrameShape(QFrame::Box);
    keyPreview.setFrameShadow(QFrame::Sunken);
    keyPreview.setAttribute(Qt::WA_ShowWithoutActivating);

    // With the key disabled, inputMode stays 0 and letters are never composed.
    if (language != QLatin1String("Chinese"))
        ui->Key_InputMethodSelect->setEnabled(false);
    // candidateBarVisible starts as true, so this call really hides the bar instead of returning
    // early.
    setHanziLabelVisible(false);
}

// The dictionary is released here although it is static, so another keyboard needs initInputMethod
// to run again. Setting the pointer to null keeps later lookups and a reload from touching freed
// lists.
InputMethod::~InputMethod()
{
    delete insertSpaceDialog;
    delete ui;
    if (pinyinHash) {
        qDeleteAll(*pinyinHash);
        delete pinyinHash;
        pinyinHash = nullptr;
    }
    pinyinHashKeys.clear();
    pinyinHashQStringList.clear();
}

// The given slot is connected before onKeyPressed and so runs first; the preview therefore sees
// any caption the slot has just changed. The object name is overwritten with the caption, so
// anything that finds a key by its earlier name must do so before this call.
void InputMethod::buttonConnect(QPushButton *key, const QObject *receiver, const char *slot)
{
    key->setObjectName(key->text());
    connect(key, SIGNAL(pressed()), receiver, slot);
    connect(key, &QPushButton::pressed, this, &InputMethod::onKeyPressed);
    connect(key, &QPushButton::released, this, &InputMethod::onKeyReleased);
}

// ---- dictionary --------------------------------------------------------------------------

bool InputMethod::initInputMethod(QString &fileName)
{
    // A file that cannot be opened returns false before the old dictionary is touched, so that one
    // stays in use.
    QFile file(PanelPaths::resolve(fileName));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MessageBoxService::critical(nullptr, tr("错误"), tr("找不到输入法初始化文件") + fileName);
        return false;
    }
    QTextStream in(&file);
    if (pinyinHash) {
        qDeleteAll(*pinyinHash);
        delete pinyinHash;
    }
    pinyinHash = new QHash<QString, QStringList *>;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // An empty line carries neither key nor candidate.
        if (line.isEmpty())
            continue;
        QString key;
        QString candidate;
        // Characters are sorted by code, wherever they stand in the line: ni你 gives key ni and
        // candidate 你. ASCII separators such as spaces would become part of the key.
        for (QChar c : line) {
            if (c.unicode() < 0x80)
                key += c;
            else
                candidate += c;
        }
        // A new key starts with a null pointer in the hash, and the reference lets the new list be
        // stored in place. Lines with the same key add up in file order, which is the order the
        // candidates are shown in.
        QStringList *&list = (*pinyinHash)[key];
        if (!list)
            list = new QStringList;
        list->append(candidate);
    }
    pinyinHashKeys = pinyinHash->keys();
    // The hash returns its keys in no particular order; fillPinyinLabel's binary search needs this
    // sorted copy.
    pinyinHashQStringList = pinyinHashKeys;
    std::sort(pinyinHashQStringList.begin(), pinyinHashQStringList.end());
    file.close();
    return true;
}

// Shows the composition and sets rangeFirst and rangeLast to the sorted keys that begin with it,
// or to -1 when there are none. typed is true when a letter was added and false when the text was
// shortened or cleared.
void InputMethod::fillPinyinLabel(bool typed)
{
    rangeFirst = -1;
    rangeLast = -1;
    if (composition.isEmpty()) {
        ui->pinyin->setText(QString());
        return;
    }
    const QChar first = composition.at(0);
    // No pinyin syllable begins with these letters, so the search is skipped and the range stays
    // empty.
    if (first == 'u' || first == 'v' || first == 'i') {
        ui->pinyin->setText(composition);
        return;
    }
    auto search = [this] {
        const QStringList &keys = pinyinHashQStringList;
        // Keys sharing a prefix are neighbours in sorted order, and the first is the first key not
        // less than the prefix. With na, ni, nian, nu and the composition ni, the range is 1 to 2.
        auto it = std::lower_bound(keys.cbegin(), keys.cend(), composition);
        int i = int(it - keys.cbegin());
        if (i < keys.size() && keys.at(i).startsWith(composition)) {
            rangeFirst = i;
            while (i + 1 < keys.size() && keys.at(i + 1).startsWith(composition))
                ++i;
            rangeLast = i;
        }
    };
    // Once nothing matches, adding letters cannot help, so typing on skips the search. A first
    // letter always searches and clears the mark, and a backspace searches again because the
    // shorter text may match.
    if (composition.size() == 1) {
        search();
        rangeNoMatch = 0;
    } else if (!(rangeNoMatch && typed)) {
        search();
        rangeNoMatch = rangeFirst < 0 ? 1 : 0;
    }
    ui->pinyin->setText(composition);
}

void InputMethod::clearCandidateLabels()
{
    for (ClickLabel *l : candidateLabels)
        if (l)
            l->setText(QString());
}

// Entry j goes to label j % 5, so page 1 of 7 entries puts entries 5 and 6 in the first two
// labels. Labels without an entry are left alone, so the caller clears them first. A start beyond
// the end is pulled back to the last entry.
void InputMethod::showPage(const QStringList &list, int page)
{
    const int n = list.size();
    if (n == 0)
        return;
    const int first = 5 * page < n ? 5 * page : n - 1;
    const int last = std::min(5 * page + 4, n - 1);
    for (int j = first; j <= last; ++j)
        if (candidateLabels[j % 5])
            candidateLabels[j % 5]->setText(list.at(j));
}

// Picks the candidates in order: the list already being paged, then the exact dictionary entry,
// then up to five gathered from the prefix range. Callers set candidateList to null to force a new
// lookup, and call fillPinyinLabel first because the range comes from there.
void InputMethod::displayHanziToLabel()
{
    clearCandidateLabels();
    if (candidateList) {
        showPage(*candidateList, pageIndex);
        return;
    }
    if (!pinyinHash || composition.isEmpty())
        return;
    if (QStringList *entry = pinyinHash->value(composition)) {
        candidateList = entry;
        pageIndex = 0;
        showPage(*entry, 0);
        return;
    }
    // This mix is not stored in candidateList, so the page keys do nothing until a key matches
    // exactly.
    s_list.clear();
    for (int i = rangeFirst; i >= 0 && i <= rangeLast && s_list.size() < 5; ++i) {
        const QStringList *candidates = pinyinHash->value(pinyinHashQStringList.at(i));
        if (!candidates)
            continue;
        for (const QString &c : *candidates) {
            s_list.append(c);
            if (s_list.size() == 5)
                break;
        }
    }
    pageIndex = 0;
    for (int j = 0; j < s_list.size() && j < 5; ++j)
        if (candidateLabels[j])
            candidateLabels[j]->setText(s_list.at(j));
}

void InputMethod::onKeyNextClicked()
{
    if (!candidateList)
        return;
    // The 18 special characters give a highest page of 18 / 5 = 3, which holds entries 15 to 17.
    if (pageIndex < candidateList->size() / 5)
        ++pageIndex;
    displayHanziToLabel();
}

void InputMethod::onKeyLastClicked()
{
    if (!candidateList)
        return;
    if (pageIndex > 0)
        --pageIndex;
    displayHanziToLabel();
}

void InputMethod::onHanziLabelClicked()
{
    auto *label = qobject_cast<ClickLabel *>(sender());
    // A tap on an empty label sends nothing but still drops the composition.
    if (label && !label->text().isEmpty())
        userInputed(label->text());
    composition.clear();
    composing = false;
    clearCandidateLabels();
    rangeFirst = -1;
    rangeLast = -1;
    ui->pinyin->setText(QString());
    // Outside Chinese mode the bar was opened for the special characters, so a choice closes it
    // again.
    setHanziLabelVisible(inputMode == 1);
}

void InputMethod::onKeySpecialCharpressed()
{
    if (!specialCharsInit) {
        static const char16_t *const symbols[18] = {u"²", u"°", u"Ω", u"Φ", u"¥", u"φ", u"㎡", u"℃", u"℉",
                                                    u"®", u"±", u"Σ", u"Δ", u"@", u"Ψ", u"³", u"θ", u"◆"};
        for (const char16_t *s : symbols)
            specialChars.append(QString::fromUtf16(s));
        specialCharsInit = true;
    }
    candidateList = &specialChars;
    displayHanziToLabel();
    // In Chinese mode the bar is always up; otherwise the key opens it and a second press closes
    // it.
    if (inputMode != 1)
        setHanziLabelVisible(!candidateBarVisible);
}

// ---- layout ------------------------------------------------------------------------------

void InputMethod::setPage(const char16_t *const *page)
{
    for (int i = 0; i < 21; ++i)
        charKeys[i]->setText(captionMap.value(QString::fromUtf16(page[i])));
    // The quote key shows its own character (it is the same in the map).
    charKeys[0]->setText(QString::fromUtf16(page[0]));
}

void InputMethod::setLetters(const char16_t *captions)
{
    for (int i = 0; i < 26; ++i)
        letters[i]->setText(QString(QChar(captions[i])));
}

void InputMethod::setBengaliLetters() { setLetters(capsOn ? bengaliCapital : bengaliLower); }

void InputMethod::switchKeyBoardBengalLowerLetters() { setLetters(bengaliLower); }

void InputMethod::switchKeyBoardBengalCapitalLetters() { setLetters(bengaliCapital); }

void InputMethod::switchKeyBoardBengalDigit()
{
    for (int i = 0; i < 10; ++i)
        charKeys[1 + i]->setText(QString(QChar(bengaliDigits[i])));
}

// Rewrites the captions from the mode flags and ends Ctrl mode, whose words on five letter keys
// are overwritten here.
void InputMethod::switchKeyboardDisplay()
{
    ctrlMode = false;
    if (inputMode == 0) {
        setPage(symbolPage ? englishSymbols : englishDigits);
        // Bengali returns before the Latin letters are written. Callers leaving Ctrl mode
        // therefore restore the letter keys with setBengaliLetters. The digits go on after
        // setPage, which has just put Latin ones there.
        if (bengaliOn) {
            if (!symbolPage)
                switchKeyBoardBengalDigit();
            return;
        }
    } else {
        setPage(symbolPage ? chineseSymbols : chineseDigits);
    }
    ui->Key_Space->setText(" ");
    for (int i = 0; i < 26; ++i)
        letters[i]->setText(QString(QChar((capsOn ? 'A' : 'a') + i)));
}

void InputMethod::switchKeyBoardBengalDisply(bool on)
{
    if (on) {
        // Caps and the symbol page are reset so that the flags agree with the lower case letters
        // and digits set below.
        bengaliOn = true;
        capsOn = false;
        symbolPage = false;
        switchKeyBoardBengalDigit();
        switchKeyBoardBengalLowerLetters();
    } else {
        bengaliOn = false;
        switchKeyboardDisplay();
    }
}

void InputMethod::setHanziLabelVisible(bool visible)
{
    if (visible == candidateBarVisible)
        return;
    ui->pinyin->setVisible(visible);
    for (ClickLabel *l : candidateLabels)
        if (l)
            l->setVisible(visible);
    ui->Key_Last->setVisible(visible);
    ui->Key_Next->setVisible(visible);
    candidateBarVisible = visible;
}

// ---- key handlers ------------------------------------------------------------------------

void InputMethod::userInputed(QString text)
{
    if (!owner) {
        MessageBoxService::warning(this, tr("warning"), tr("myInputMethod is null") + "\n");
        return;
    }
    // Letter keys show Bengali captions but the field receives Latin text. Digits were already
    // converted by onDigitalPunctuationClicked.
    if (bengaliOn)
        text = bengaliLetterToLatin(text);
    owner->sendString(text);
}

void InputMethod::onDigitalPunctuationClicked()
{
    auto *key = qobject_cast<QPushButton *>(sender());
    if (!key)
        return;
    const QString caption = key->text();
    QString t = captionMap.value(caption);
    if (bengaliOn) {
        const QString digit = bengaliDigitToLatin(caption);
        if (!digit.isNull())
            t = captionMap.value(digit);
    }
    // The space key's caption has no entry in the map, so the null result stands for a space.
    if (t.isNull())
        t = " ";
    userInputed(t);
}

void InputMethod::onCharClicked()
{
    auto *key = qobject_cast<QPushButton *>(sender());
    if (!key)
        return;
    // Keys are compared by pointer because their captions now read as commands. Any letter ends
    // Ctrl mode, even one without a shortcut.
    if (ctrlMode) {
        qDebug() << "control append";
        if (key == ui->Key_A)
            sendKey(Qt::Key_A, Qt::ControlModifier);
        else if (key == ui->Key_C)
            sendKey(Qt::Key_C, Qt::ControlModifier);
        else if (key == ui->Key_V)
            sendKey(Qt::Key_V, Qt::ControlModifier);
        else if (key == ui->Key_X)
            sendKey(Qt::Key_X, Qt::ControlModifier);
        else if (key == ui->Key_Z)
            sendKey(Qt::Key_Z, Qt::ControlModifier);
        switchKeyboardDisplay();
        if (bengaliOn)
            setBengaliLetters();
        return;
    }
    // Capitals bypass pinyin, so Latin capitals can be typed in Chinese mode.
    if (inputMode == 0 || capsOn) {
        userInputed(key->text());
        return;
    }
    // When composing is false, leftover text in composition is replaced by the new letter instead
    // of extended.
    composition = composing ? composition + key->text() : key->text();
    fillPinyinLabel(true);
    candidateList = nullptr;
    pageIndex = 0;
    displayHanziToLabel();
    composing = true;
}

void InputMethod::onShiftClicked()
{
    composing = false;
    symbolPage = !symbolPage;
    switchKeyboardDisplay();
}

void InputMethod::onpushButtonCapspressed()
{
    capsOn = !capsOn;
    if (bengaliOn) {
        setBengaliLetters();
        return;
    }
    composing = false;
    // The caption names the case that the next press will give, not the current one.
    ui->pushButtonCaps->setText(capsOn ? tr("小写") : tr("大写"));
    switchKeyboardDisplay();
}

void InputMethod::onKeyCtrlpressed()
{
    if (ctrlMode) {
        switchKeyboardDisplay();
        if (bengaliOn)
            setBengaliLetters();
        return;
    }
    ui->Key_A->setText(tr("全选"));
    ui->Key_C->setText(tr("复制"));
    ui->Key_V->setText(tr("粘贴"));
    ui->Key_X->setText(tr("剪切"));
    ui->Key_Z->setText(tr("后退"));
    ctrlMode = true;
}

void InputMethod::onInputMethodClicked()
{
    inputMode = inputMode == 0 ? 1 : 0;
    ui->Key_InputMethodSelect->setText(inputMode == 0 ? tr("英文") : tr("中文"));
    composing = false;
    switchKeyboardDisplay();
    // Cleared before fillPinyinLabel, which then blanks the pinyin text and resets the range.
    composition.clear();
    candidateList = nullptr;
    fillPinyinLabel(false);
    setHanziLabelVisible(inputMode == 1);
}

void InputMethod::onEnterClicked()
{
    if (owner)
        owner->sendEnter();
    else
        userInputed(QString(QChar(0x0A)));
}

// While composing, Backspace edits the pinyin and the field sees nothing: nih becomes ni and is
// looked up again. When the last letter goes, composing turns false and the next press deletes in
// the field.
void InputMethod::onBackspaceClicked()
{
    if (!composing) {
        sendKey(Qt::Key_Backspace);
        return;
    }
    candidateList = nullptr;
    if (!composition.isEmpty()) {
        composition.chop(1);
        fillPinyinLabel(false);
    }
    composing = !composition.isEmpty();
    displayHanziToLabel();
}

void InputMethod::on_Key_Backspace_pressed() { backspaceRepeatTimer.start(); }

void InputMethod::on_Key_Backspace_released()
{
    backspaceRepeatTimer.stop();
    backspaceTicks = 0;
}

void InputMethod::backKeyLongPressed()
{
    // The press itself deletes once through its own slot. The first 15 ticks of 50 ms are then
    // swallowed, so repeating starts at the 16th, about 800 ms in, and goes on at every tick.
    if (backspaceTicks <= 14) {
        ++backspaceTicks;
        return;
    }
    onBackspaceClicked();
}

void InputMethod::sendKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (owner)
        owner->sendKeyEvent(key, modifiers);
}

void InputMethod::onKeyLeftpressed() { sendKey(Qt::Key_Left); }
void InputMethod::onKeyDownpressed() { sendKey(Qt::Key_Down); }
void InputMethod::onKeyUppressed() { sendKey(Qt::Key_Up); }
void InputMethod::onKeyRightpressed() { sendKey(Qt::Key_Right); }
void InputMethod::onKeyHomepressed() { sendKey(Qt::Key_Home); }
void InputMethod::onKeyEndpressed() { sendKey(Qt::Key_End); }
void InputMethod::onKeydeletepressed() { sendKey(Qt::Key_Delete); }

void InputMethod::on_pushBottonHide_pressed() { hide(); }

void InputMethod::onHiden()
{
    if (keyPreview.isVisible())
        keyPreview.hide();
    // A keyboard hidden during a press might not see the release, and the running timer would then
    // open the space dialog.
    if (spaceHoldTimer.isActive())
        spaceHoldTimer.stop();
}

void InputMethod::onKeyPressed()
{
    auto *key = qobject_cast<QPushButton *>(sender());
    if (!key)
        return;
    // Place the preview above (or below, near the top) the key; it is not shown: the
    // pressed key's own look is the feedback.
    const QPoint topLeft = key->mapToGlobal(QPoint(0, 0));
    const int cx = topLeft.x() + key->width() / 2;
    const int cy = topLeft.y() + key->height() / 2;
    QScreen *screen = QGuiApplication::primaryScreen();
    const int right = screen ? screen->geometry().right() : 799;
    int x = cx <= 30 ? 0 : cx - 30;
    // right is the last pixel, so a 60 pixel preview may start at right - 59 at most: 740 on a
    // screen ending at 799.
    x = std::min(x, right - 59);
    const int y = cy > 80 ? cy - 80 : cy + 20;
    keyPreview.setGeometry(x, y, 60, 60);
    keyPreview.setText(captionMap.value(key->text()));
}

void InputMethod::onKeyReleased() { keyPreview.hide(); }

void InputMethod::spaceKeyPressed() { spaceHoldTimer.start(); }

void InputMethod::spaceKeyRelease() { spaceHoldTimer.stop(); }

void InputMethod::spaceKeyLongPressed()
{
    // The timer repeats by default; stopping it makes one hold open the dialog once.
    spaceHoldTimer.stop();
    // Taken before the dialog is shown, because the dialog then takes the focus from the field.
    spaceTarget = QApplication::focusWidget();
    insertSpaceDialog->setModal(false);
    insertSpaceDialog->show();
}

void InputMethod::onInsertSpaceNumDialogAccepted()
{
    // The focus must be back in the field before the spaces are sent, or they would miss it.
    returnFocusToSpaceTarget();
    const int count = insertSpaceDialog->getSpinBoxSpaceNum()->value();
    // Starts at 1 because the press already typed one space: a count of 5 sends 4 more, and a
    // count of 1 sends none.
    for (int i = 1; i < count; ++i)
        userInputed(" ");
}
