/*
 * Declares a modal-capable dialog that passes a date and time in and out as six separate integers,
 * while its widgets sit behind a form pointer whose class is only forward-declared.
 */
#pragma once

#include <QDialog>

class Ui_TimeSettingDialog;

// The date-and-time dialog of the system-management page.
class TimeSettingDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimeSettingDialog(QWidget *parent = nullptr);
    ~TimeSettingDialog() override;

    int getYear() const;
    int getMonth() const;
    int getDay() const;
    int getHour() const;
    int getMinute() const;
    int getSecond() const;
    void setYear(int v);
    void setMonth(int v);
    void setDay(int v);
    void setHour(int v);
    void setMinute(int v);
    void setSecond(int v);

    Ui_TimeSettingDialog *ui;
};
