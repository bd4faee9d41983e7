/*
 * Declares the widgets of a dialog for entering a date and time; setupUi must run before any of
 * them is used.
 */
#pragma once

#include <QCoreApplication>

class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// The form of the date-and-time dialog.
class Ui_TimeSettingDialog {
    // Lookups use the context TimeSettingDialog, without the Ui_ prefix.
    Q_DECLARE_TR_FUNCTIONS(TimeSettingDialog)

public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    // The dialog owns the layouts and widgets, so these pointers are valid only while it exists.
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;
    QSpinBox *spinBoxYear = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *spinBoxMonth = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *spinBoxDay = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *spinBoxHour = nullptr;
    QLabel *label_5 = nullptr;
    QSpinBox *spinBoxMinute = nullptr;
    QLabel *label_6 = nullptr;
    QSpinBox *spinBoxSecond = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
