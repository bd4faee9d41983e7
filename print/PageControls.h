#pragma once

#include <QObject>

class MainWindow;
struct ScreenWidgets;
class ScreenParts;
class SysPara;

// The other machine controls of the main print screen: the product, total and metre count
// resets, the edit and zoom buttons and the one-second clock tick (chassis temperature, date
// and time, clean-up button, ink-valve pulse of the air purge, mouse cursor).
class PageControls : public QObject {
    Q_OBJECT
public:
    PageControls(MainWindow *page, const ScreenWidgets *ui, ScreenParts *parts);
    ~PageControls() override;

    void onLabelProductCntPressed();
    void onLabelTotalProductCntPressed();
    void onPushButtonCNTResetNowPressed();
    void on_bottonEditText_pressed();
    void on_pushButtonReduceTextDisplay_pressed();
    void on_pushButtonEnlargeTextDisplay_pressed();
    void displayTime();

private:
    SysPara *store() const;
    bool confirm(const char *question);

    MainWindow *page;
    const ScreenWidgets *ui;
    ScreenParts *parts;
    bool CleanUPEn = true;      // clean-up button should be enabled
    bool preCleanUP = false;    // state last applied to the button
    bool cursorHidden = false;
};
