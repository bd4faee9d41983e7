#pragma once

#include "settings/PrintSettingPart.h"

#include <QList>
#include <QString>

class QLineEdit;
class QTableWidget;
class QValidator;
class QWidget;
struct CounterGroupTable;

// The segment tables of counters 1 and 2 on the print-settings page (counter 0 is counter 1):
// their rows, switches and colours, and the segment tab that takes the two counter pages.
class PrintCounterSegments : public PrintSettingPart {
    Q_OBJECT
public:
    PrintCounterSegments(PrintSetting *page, PrintSettingParts *parts);

    // Headers and sizes of the two tables, once at construction.
    void setUpTables();
    // The fields the segment tab hides while it holds the counter pages; their visibility now.
    void rememberKeptVisibility();
    // The segment tab takes counter pages 1 and 2 while it is shown; the counter tab gets them back.
    void currentChanged(int index);
    int getCurrentTabWidget() const;

    void setGroupSwitch(int counter, bool checked);
    void loadGroups(int counter);
    void applyGroups(int counter);
    void createRow(int counter, int row, const QString &start, const QString &end, const QString &loop);
    void createDefaultRow(int counter, int row);
    void addRow(int counter);
    void insertRow(int counter);
    void removeRow(int counter);
    void removeAllRows(int counter);
    void moveGroupRow(int counter, int from, int to);
    // Moves the current row by step (-1 up, +1 down).
    void moveCurrentRow(int counter, int step);
    void colourGroups(int counter);
    void clearLoopCount(int counter);

private:
    QList<QWidget *> keptFields() const;
    QLineEdit *cell(int counter, int row, int column) const;
    static qint32 cellValue(const QLineEdit *edit);
    CounterGroupTable &groupTable(int counter) const;
    quint8 &groupEnable(int counter) const;
    QTableWidget *groupTableWidget(int counter) const;
    void makeValidators();

    bool m_savedVisible[5] = {};     // decimal places, variable length and heading of counter 1
    QValidator *m_digitsValidator = nullptr;
    QValidator *m_loopValidator = nullptr;
};
