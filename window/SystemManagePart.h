#pragma once

#include <QObject>

class SysPara;
class SystemManage;
class Ui_SystemManage;

// Base of the service page's parts: the page, its form and the store the page is bound to
// (followed, so a later bind reaches every part).
class SystemManagePart : public QObject {
    Q_OBJECT
public:
    explicit SystemManagePart(SystemManage *page);

protected:
    SystemManage *const page;
    Ui_SystemManage *const ui;
    SysPara *const &sysPara;
};
