#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

// The password prompt of the protected actions. Its owners create it without a parent,
// connect accepted() to their check slot, empty it with clearAuth() and show() it.
class DialogAuthorization : public QDialog {
    Q_OBJECT
public:
    explicit DialogAuthorization(QWidget *parent = nullptr);
    ~DialogAuthorization() override;

    QString getAuth() const;
    void clearAuth();
    // While a typed code is being checked the prompt stays up and says so; it takes no text
    // and no OK meanwhile. Off hides it.
    void setChecking(bool on);
    bool isChecking() const;

    struct Widgets {
        QWidget *horizontalLayoutWidget = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QLabel *label = nullptr;
        QLineEdit *lineEditAuth = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
        QLabel *labelChecking = nullptr;
    };
    Widgets *ui = nullptr;
};
