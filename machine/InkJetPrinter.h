#pragma once

#include <QTabWidget>

class LogInfo;

// The top-level window: a tab widget that owns every page.
class InkJetPrinter : public QTabWidget {
    Q_OBJECT
public:
    explicit InkJetPrinter(QWidget *parent = nullptr);
    ~InkJetPrinter() override;

    LogInfo *logInfo() const { return m_logInfo; }

private:
    LogInfo *m_logInfo = nullptr;
};
