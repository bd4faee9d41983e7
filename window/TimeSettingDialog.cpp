/*
 * Wraps six spin boxes as a date and time dialog; it neither reads nor sets the clock, so the
 * caller fills the fields before showing it and reads them afterwards.
 */
#include "window/TimeSettingDialog.h"

#include "window/Ui_TimeSettingDialog.h"

#include <QSpinBox>

TimeSettingDialog::TimeSettingDialog(QWidget *parent) : QDialog(parent), ui(new Ui_TimeSettingDialog)
{
    ui->setupUi(this);
}

TimeSettingDialog::~TimeSettingDialog() { delete ui; }

// Each field is read by itself, so 31 can come back together with month 2.
int TimeSettingDialog::getYear() const { return ui->spinBoxYear->value(); }
int TimeSettingDialog::getMonth() const { return ui->spinBoxMonth->value(); }
int TimeSettingDialog::getDay() const { return ui->spinBoxDay->value(); }
int TimeSettingDialog::getHour() const { return ui->spinBoxHour->value(); }
int TimeSettingDialog::getMinute() const { return ui->spinBoxMinute->value(); }
int TimeSettingDialog::getSecond() const { return ui->spinBoxSecond->value(); }
// A spin box pulls a value outside its range to the nearest limit, so a getter may return a
// different number.
void TimeSettingDialog::setYear(int v) { ui->spinBoxYear->setValue(v); }
void TimeSettingDialog::setMonth(int v) { ui->spinBoxMonth->setValue(v); }
void TimeSettingDialog::setDay(int v) { ui->spinBoxDay->setValue(v); }
void TimeSettingDialog::setHour(int v) { ui->spinBoxHour->setValue(v); }
void TimeSettingDialog::setMinute(int v) { ui->spinBoxMinute->setValue(v); }
void TimeSettingDialog::setSecond(int v) { ui->spinBoxSecond->setValue(v); }
