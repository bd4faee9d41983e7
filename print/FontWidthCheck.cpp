/*
 * Divides the print interval by the message's columns and compares the stored column delay with
 * what that quotient allows. The interval comes from the trigger settings, the limits from the
 * machine model. A delay that is too large may be lowered and saved, and the operator is told. An
 * early return leaves the record unchanged.
 */
#include "print/FontWidthCheck.h"
#include "core/BuildProfile.h"
#include "core/SysPara.h"
#include "core/SysParaRecords.h"
#include "platform/MessageBoxService.h"

#include <QCoreApplication>
#include <QDebug>
#include <QWidget>
#include <cmath>

namespace {

enum : unsigned { FpgaBlankCols = 3 };
enum : quint8 { SynPrintBit = 0x02 };   // "同步打印" with photo-eye triggering

void tell(QWidget *parent, const QString &text)
{
    MessageBoxService::information(parent, FontWidthCheck::tr("提示"), text, MessageBoxService::Ok);
}

} // namespace

FontWidthCheck::Result FontWidthCheck::run(SysPara *sysPara, unsigned columns, QWidget *parent)
{
    Result result;
    if (!sysPara)
        return result;
    PrintParaRegs &regs = sysPara->para.printParaRegs;
    const SysStatus &s = sysPara->status;
    result.width = regs.colDelay();
    if (!BuildProfile::current().autoFontWidthCheck)
        return result;

    if (columns == 0 || !s.selfCheckDone || regs.triggerMode == 0)
        return result;
    float d = 0;
    switch (regs.triggerMode) {
    case 1:
    case 2:
        // Modes 1 and 2 are checked only with this bit set.
        if (!(regs.printBits1 & SynPrintBit))
            return result;
        d = float(quint32(regs.eyeIntervalMs));
        break;
    case 3:
        d = std::trunc(sysPara->para.synPrintLen);
        break;
    default:
        // No trigger selected: no interval to check against.
        return result;
    }

    const quint32 width = result.width;
    qDebug() << "printInterval: " << d;
    qDebug() << "currPrintCol: " << columns + FpgaBlankCols;
    qDebug() << "Cur_Col_Delay: " << width;

    const unsigned b = columns + FpgaBlankCols;
    const float q = d / float(b);
    const int model = s.machineModel;
    int f;
    float h;
    float g;
    // On model 67 an interval of 100 with 97 columns makes b 100, q 1 and h about 23.08, so g is
    // the smaller bound. On another model with pulsesPerMm 10 the same message gives f 1, h 10 and
    // g 8.1.
    if (model == 67) {
        f = 1;
        h = float((double(q) - 0.1) / 0.039);
        g = 17.948717f;
    } else {
        const float k = sysPara->para.pulsesPerMm;
        f = int(double(k) * 0.11);
        h = q * k;
        g = float(double(k) * 0.81);
    }

    // Written as a negation so that NaN ends here too.
    if (!(h >= 1)) {
        tell(parent, tr("喷印间隔太小,无法正常打印!!!"));
        return result;
    }
    if (width == 0) {
        tell(parent, tr("字体宽度为0!!!"));
        return result;
    }

    const float m = g < h ? g : h;
    // The bound is cut to a whole number: 17.95 becomes 17 + 1 = 18 on model 67, and 8.1 becomes 8
    // on model 72. Other models are not lowered.
    if (model == 67 || model == 72) {
        qint64 t = qint64(m) + (model == 67 ? 1 : 0);
        // The print page refuses a width of 0; a very low pulse rate must not set one.
        if (t < 1)
            t = 1;
        if (qint64(width) > t) {
            regs.setColDelay(quint32(t));
            result.width = quint32(t);
            result.adjusted = true;
            sysPara->saveParaToFile();
            tell(parent, tr("原字体宽度(%1mm)已不适用于新设置的喷印间隔，已自动调整到最大允许值(%2mm)!")
                             .arg(width)
                             .arg(QString::number(double(m), 'g', 6)));
        }
    }

    // Judges the width after any lowering.
    if (qint64(result.width) < f)
        tell(parent, tr("字体宽度太小,打印字体将会被严重压缩!\n建议最小字体宽度为:%1\n建议最小喷印间隔为:%2")
                         .arg(f)
                         .arg(QString::number(double(b) * 0.11, 'g', 6)));
    return result;
}
