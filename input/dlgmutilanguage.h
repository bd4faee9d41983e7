#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DlgMutiLanguage;
}

// The interface-language dialog. OK writes the language file (and keeps the Chinese marker
// file in step with it); the choice takes effect at the next start.
class DlgMutiLanguage : public QDialog {
    Q_OBJECT
public:
    explicit DlgMutiLanguage(QWidget *parent = nullptr);
    ~DlgMutiLanguage() override;

    // Checks the button of the language the language file names now.
    void setCurrentLanguage();
    // Language name of the checked button ("Chinese" when none of the others is checked).
    QString checkedLanguage() const;

    // The Chinese marker file, read only by the panel's start-up script.
    static const char *const ChineseMarkerFile;

public slots:
    void SetNewLanguage();

private:
    Ui::DlgMutiLanguage *ui;
};
