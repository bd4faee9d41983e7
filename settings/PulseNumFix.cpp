/*
 * Computes pulses per millimetre in one of four ways, picked by radio button, and hands a positive
 * result on through a signal. Releasing a radio button enables just the fields its method needs.
 * OK closes the dialog and then runs onButtonBoxAccepted, which works out a divisor and a result
 * for the chosen method and puts all four through the same zero and sign checks. A store must be
 * bound beforehand, or OK yields nothing.
 */
#include "settings/PulseNumFix.h"

#include "core/SysPara.h"
#include "platform/MessageBoxService.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

float PulseNumFix::fieldNumber(const QLineEdit *edit) { return fieldNumber(edit->text()); }

// Takes the whole text or nothing, with a point as the decimal mark: "12.5" gives 12.5, while
// "12,5", "12abc" and an empty field give 0. The zero test on the divisor thus catches unreadable
// input too.
float PulseNumFix::fieldNumber(const QString &text)
{
    bool ok = false;
    const float v = text.toFloat(&ok);
    return ok ? v : 0.0f;
}

PulseNumFix::PulseNumFix(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PulseNumFix"));
    resize(481, 228);
    setFocusPolicy(Qt::WheelFocus);
    auto *outer = new QVBoxLayout(this);
    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(4, 4, 0, 4);
    outer->addLayout(rows);
    auto row = [rows] {
        auto *h = new QHBoxLayout;
        rows->addLayout(h);
        return h;
    };
    // The object names are needed: connectSlotsByName finds the radio buttons' released slots by
    // them.
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    QHBoxLayout *methods = row();
    radioButtonAccordingRate = named(new QRadioButton(tr("根据速度"), this), "radioButtonAccordingRate");
    radioButtonAccordingLength = named(new QRadioButton(tr("根据喷印"), this), "radioButtonAccordingLength");
    radioButtonAccordingPulseNum = named(new QRadioButton(tr("根据脉冲数"), this), "radioButtonAccordingPulseNum");
    radioButtonSynchonizerPara = named(new QRadioButton(tr("根据同步器参数"), this), "radioButtonSynchonizerPara");
    for (QRadioButton *b : {radioButtonAccordingRate, radioButtonAccordingLength, radioButtonAccordingPulseNum,
                            radioButtonSynchonizerPara})
        methods->addWidget(b);
    // Checked before setUIEnableStatus runs, so the dialog starts with one method chosen and its
    // field enabled.
    radioButtonAccordingLength->setChecked(true);

    // Callers only mark the text for translation; tr looks it up here. The label and edit pointers
    // come in by address so that one helper can fill the members.
    auto field = [&](QHBoxLayout *h, QLabel **label, const char *labelName, const char *text, QLineEdit **edit,
                     const char *editName) {
        *label = named(new QLabel(tr(text), this), labelName);
        *edit = named(new QLineEdit(this), editName);
        h->addWidget(*label);
        h->addWidget(*edit);
    };
    field(row(), &labelRate, "labelRate", QT_TRANSLATE_NOOP("PulseNumFix", "实际皮带速度(毫米/秒):"),
          &lineEditRate, "lineEditRate");
    field(row(), &labelActualSynLength, "labelActualSynLength",
          QT_TRANSLATE_NOOP("PulseNumFix", "实际喷印间隔长度(毫米):"), &lineEditActualSynLength,
          "lineEditActualSynLength");
    QHBoxLayout *count = row();
    field(count, &labelLength, "labelLength", QT_TRANSLATE_NOOP("PulseNumFix", "长度(毫米):"), &lineEditLength,
          "lineEditLength");
    field(count, &labelPulseNum, "labelPulseNum", QT_TRANSLATE_NOOP("PulseNumFix", "同步脉冲数"),
          &lineEditPulseNum, "lineEditPulseNum");
    QHBoxLayout *syn = row();
    field(syn, &labelDiameter, "labelDiameter", QT_TRANSLATE_NOOP("PulseNumFix", "同步器直径(毫米):"),
          &lineEditDiameter, "lineEditDiameter");
    field(syn, &labelPulsePerCycle, "labelPulsePerCycle", QT_TRANSLATE_NOOP("PulseNumFix", "脉冲数/转:"),
          &lineEditPulsePerCycle, "lineEditPulsePerCycle");

    buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this),
                      "buttonBox");
    outer->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Needs the radio buttons to exist under their names, so it comes after they are built.
    QMetaObject::connectSlotsByName(this);

    setWindowTitle(tr("脉冲数修正"));
    setUIEnableStatus();
    // QDialog hides itself before it emits accepted, so an error message from the slot appears
    // with the dialog already closed.
    connect(this, &QDialog::accepted, this, &PulseNumFix::onButtonBoxAccepted);
    auto *validator = new QDoubleValidator(this);
    for (QLineEdit *e : {lineEditRate, lineEditActualSynLength, lineEditLength, lineEditPulseNum, lineEditDiameter,
                         lineEditPulsePerCycle})
        e->setValidator(validator);
    setFixedSize(481, 228);
}

// Reads the buttons afresh each time, so it can run after any change. Disabled fields keep their
// text.
void PulseNumFix::setUIEnableStatus()
{
    const bool rate = radioButtonAccordingRate->isChecked();
    const bool length = radioButtonAccordingLength->isChecked();
    const bool pulses = radioButtonAccordingPulseNum->isChecked();
    const bool syn = radioButtonSynchonizerPara->isChecked();
    labelRate->setEnabled(rate);
    lineEditRate->setEnabled(rate);
    labelActualSynLength->setEnabled(length);
    lineEditActualSynLength->setEnabled(length);
    for (QWidget *w : std::initializer_list<QWidget *>{labelLength, lineEditLength, labelPulseNum, lineEditPulseNum})
        w->setEnabled(pulses);
    for (QWidget *w : std::initializer_list<QWidget *>{labelDiameter, lineEditDiameter, labelPulsePerCycle,
                                                       lineEditPulsePerCycle})
        w->setEnabled(syn);
}

void PulseNumFix::onButtonBoxAccepted()
{
    if (!sysPara)
        return;
    float divisor = 0.0f, result = 0.0f;
    const char *zeroText = nullptr;
    if (radioButtonAccordingRate->isChecked()) {
        // The low 8 bits are dropped: a word of 0x6400 counts as 100, and at a typed speed of 50
        // the result is 2.
        const float rate = float(sysPara->status.fpgaStatus.syncPulseWord >> 8);
        divisor = fieldNumber(lineEditRate);
        zeroText = QT_TRANSLATE_NOOP("PulseNumFix", "速度不应该为0");
        if (divisor != 0.0f)
            result = rate / divisor;
    } else if (radioButtonAccordingLength->isChecked()) {
        // Pulses per millimetre and print interval from one source: what the trigger page
        // shows when it tells, else the stored pair.
        float perMm = sysPara->para.pulsesPerMm, interval = sysPara->para.synPrintLen;
        if (shownFigures)
            shownFigures(&perMm, &interval);
        // Scales the current figure by set over measured interval: 10 pulses per millimetre, 100
        // set and 80 measured give 12.5.
        divisor = fieldNumber(lineEditActualSynLength);
        zeroText = QT_TRANSLATE_NOOP("PulseNumFix", "实际同步长度不应该为0");
        if (divisor != 0.0f)
            result = perMm * interval / divisor;
    } else if (radioButtonAccordingPulseNum->isChecked()) {
        // 500 pulses over 100 mm give 5.
        divisor = fieldNumber(lineEditLength);
        zeroText = QT_TRANSLATE_NOOP("PulseNumFix", "长度不应该为0");
        if (divisor != 0.0f)
            result = fieldNumber(lineEditPulseNum) / divisor;
    } else if (radioButtonSynchonizerPara->isChecked()) {
        // The divisor is the circumference: a diameter of 50 gives about 157.08, and 1000 pulses
        // per turn, times 4, then give about 25.46.
        divisor = float(double(fieldNumber(lineEditDiameter)) * 3.1415926);
        zeroText = QT_TRANSLATE_NOOP("PulseNumFix", "直径不应该为0");
        if (divisor != 0.0f)
            result = fieldNumber(lineEditPulsePerCycle) * 4.0f / divisor;
    } else {
        return;
    }
    // Every branch that gets here has set zeroText. An empty or unreadable divisor field counts as
    // 0 and ends here as well.
    if (divisor == 0.0f) {
        MessageBoxService::critical(nullptr, tr("错误"), tr(zeroText));
        return;
    }
    // A figure of 0 or below cannot turn millimetres into pulses.
    if (!(result > 0.0f)) {
        // A result of 0 ends without a message, as does NaN, which also fails the test above.
        if (result < 0.0f)
            MessageBoxService::critical(nullptr, tr("错误"), tr("脉冲数/毫米必须大于0"));
        return;
    }
    emit pulseNuxFixDone(result);
}
