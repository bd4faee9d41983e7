#pragma once

#include <QHash>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class ClickLabel;
class InsertSpaceNumDialog;
class MyInputMethod;
class QPushButton;
class Ui_InputMethod;

// The full on-screen keyboard: English and pinyin (Chinese) modes, caps, a symbol page, a
// Ctrl mode for the editing shortcuts and a Bengali layout. Every character goes to the
// focused field through the owner; editing keys go as key presses.
class InputMethod : public QWidget {
    Q_OBJECT
public:
    // language: the interface language the program started with; pinyin input is Chinese only.
    InputMethod(MyInputMethod *owner, QWidget *parent, const QString &language);
    ~InputMethod() override;

    // Loads the pinyin dictionary (one candidate per line, its ASCII characters the key).
    static bool initInputMethod(QString &fileName);

    void switchKeyBoardBengalDisply(bool on);
    void switchKeyboardDisplay();
    void switchKeyBoardBengalLowerLetters();
    void switchKeyBoardBengalCapitalLetters();
    void switchKeyBoardBengalDigit();
    void setHanziLabelVisible(bool visible);
    void fillPinyinLabel(bool typed);
    void displayHanziToLabel();
    void buttonConnect(QPushButton *key, const QObject *receiver, const char *slot);

    Ui_InputMethod *form() const { return ui; }
    bool ownsWindow(const QWidget *w) const { return w && w == &keyPreview; }
    InsertSpaceNumDialog *spaceDialog() const { return insertSpaceDialog; }
    const QTimer &spaceTimer() const { return spaceHoldTimer; }
    const QTimer &backspaceTimer() const { return backspaceRepeatTimer; }
    bool isBengaliOn() const { return bengaliOn; }

    // Dictionary tables shared by the process.
    static QHash<QString, QStringList *> *pinyinHash;
    static QStringList pinyinHashKeys;
    static QStringList pinyinHashQStringList;

public slots:
    void onpushButtonCapspressed();
    void onDigitalPunctuationClicked();
    void onCharClicked();
    void onShiftClicked();
    void onInputMethodClicked();
    void onBackspaceClicked();
    void onHanziLabelClicked();
    void onKeyLastClicked();
    void onKeyNextClicked();
    void onEnterClicked();
    void userInputed(QString text);
    void onHiden();
    void on_Key_Backspace_released();

private slots:
    void onKeyLeftpressed();
    void onKeyDownpressed();
    void onKeyUppressed();
    void onKeyRightpressed();
    void onKeyHomepressed();
    void onKeyEndpressed();
    void onKeydeletepressed();
    void onKeySpecialCharpressed();
    void onKeyCtrlpressed();
    void onKeyReleased();
    void onKeyPressed();
    void spaceKeyPressed();
    void spaceKeyRelease();
    void spaceKeyLongPressed();
    void backKeyLongPressed();
    void onInsertSpaceNumDialogAccepted();
    void on_pushBottonHide_pressed();
    void on_Key_Backspace_pressed();

private:
    void setPage(const char16_t *const *page);
    void setLetters(const char16_t *captions);
    void setBengaliLetters();   // capitals or lower case by capsOn
    void showPage(const QStringList &list, int page);
    void clearCandidateLabels();
    void sendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    MyInputMethod *owner;
    QMap<QString, QString> captionMap;
    Ui_InputMethod *ui;
    QStringList *candidateList = nullptr;
    ClickLabel *candidateLabels[5];
    int inputMode = 0;
    int rangeFirst = -1;
    int rangeLast = -1;
    int rangeNoMatch = 0;
    bool symbolPage = false;
    bool capsOn = false;
    bool composing = false;
    QString composition;
    int pageIndex = 0;
    int backspaceTicks = 0;
    bool bengaliOn = false;
    QLabel keyPreview;
    QTimer spaceHoldTimer;
    QTimer backspaceRepeatTimer;
    InsertSpaceNumDialog *insertSpaceDialog;
    bool candidateBarVisible = true;
    bool ctrlMode = false;

    QPushButton *charKeys[21];
    QPushButton *letters[26];

};
