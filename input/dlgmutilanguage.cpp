/*
 * Lets the operator choose the interface language by radio button and stores its name in the
 * language file. One table links button names and language names in both directions: it finds the
 * button for the stored name and the name for the checked button, with Chinese standing for
 * whatever the table lacks. Pressing OK rewrites the whole file and, in builds that use it,
 * creates or removes the marker file.
 */
#include "input/dlgmutilanguage.h"
#include "ui_dlgmutilanguage.h"

#include "core/BuildProfile.h"
#include "core/Public.h"
#include "platform/PanelPaths.h"

#include <QFile>
#include <QRadioButton>

#include <unistd.h>

const char *const DlgMutiLanguage::ChineseMarkerFile = "/home/dov/chinese";

namespace {

const char *const DictionaryLine = "WINPY_utf8.txt\r\n";

// Buttons other than Chinese ("radioButton") and the language names they write.
struct LanguageButton {
    const char *objectName;
    const char *language;
};
// Each object name must exist as a radio button in the form, because the lookups use the findChild
// result directly.
const LanguageButton Languages[] = {
    {"radioButton_2", "English"}, {"radioButton_3", "Turkish"},    {"radioButton_4", "Spanish"},
    {"radioButton_5", "Thai"},    {"radioButton_6", "Vietnamese"}, {"radioButton_7", "Farsi"},
};

} // namespace

DlgMutiLanguage::DlgMutiLanguage(QWidget *parent) : QDialog(parent), ui(new Ui::DlgMutiLanguage)
{
    ui->setupUi(this);
    // After the form's own accept(): the dialog closes, then the choice is written.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DlgMutiLanguage::SetNewLanguage);
}

DlgMutiLanguage::~DlgMutiLanguage()
{
    delete ui;
}

void DlgMutiLanguage::setCurrentLanguage()
{
    const QString name = Public::ReadLanguageName();
    for (const LanguageButton &entry : Languages) {
        if (name == QLatin1String(entry.language)) {
            findChild<QRadioButton *>(entry.objectName)->setChecked(true);
            return;
        }
    }
    ui->radioButton->setChecked(true);
}

QString DlgMutiLanguage::checkedLanguage() const
{
    for (const LanguageButton &entry : Languages)
        if (findChild<QRadioButton *>(entry.objectName)->isChecked())
            return entry.language;
    return "Chinese";
}

void DlgMutiLanguage::SetNewLanguage()
{
    QFile file(Public::languageFilePath());
    if (!file.open(QIODevice::ReadWrite))
        return;
    // Turkish, for example, gives "Turkish\r\nWINPY_utf8.txt\r\n".
    const QByteArray text = checkedLanguage().toLatin1() + "\r\n" + DictionaryLine;

    if (BuildProfile::current().languageMarkerFile) {
        const QString marker = PanelPaths::resolve(ChineseMarkerFile);
        if (text.contains("Chinese\r\n")) {
            QFile touch(marker);
            touch.open(QIODevice::ReadWrite);   // created when missing, content kept
        } else {
            QFile::remove(marker);
        }
    }

    // Opening with ReadWrite keeps the old content, so it is cut first; otherwise a shorter text
    // would leave the old tail behind.
    file.resize(0);
    file.write(text);
    // The flush must come before fsync, which reaches only data that has left Qt's own buffer.
    file.flush();
    ::fsync(file.handle());
    file.close();
}
