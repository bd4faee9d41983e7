#include "machine/InkJetPrinter.h"

#include "core/Globals.h"
#include "core/LogInfo.h"

InkJetPrinter::InkJetPrinter(QWidget *parent) : QTabWidget(parent)
{
    pInkJectPrinter = this;
    m_logInfo = new LogInfo(this);
    addTab(m_logInfo, tr("运行状态"));
}

InkJetPrinter::~InkJetPrinter()
{
    if (pInkJectPrinter == this)
        pInkJectPrinter = nullptr;
}
