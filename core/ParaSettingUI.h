#pragma once

class SysPara;

// Second base of the pages that edit parameters. No virtual functions: each page declares its
// own bindSysPara, updateSysParaToUI, updateSysStatusToUI, applyUIPara and
// updateAuthorization(int), and callers always hold the page's own type.
class ParaSettingUI {
public:
    void bindSysPara(SysPara *p);

    SysPara *sysPara = nullptr;
};
