#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

class SimPanel;

// The print head of the simulated panel. From what the program handed over to the FPGA
// (the image at 0x000F, the variable control words and the character RAM) it renders what
// the head marks on each product: the columns of dots with the variable digits filled in as
// the FPGA fills them, counters as they stood when the product came. The latest mark goes to
// <root>/sim/print.png: black squares on white, one square row per dot row, the FPGA image
// from its column 0 (the three blank columns included).
class SimHead : public QObject {
    Q_OBJECT
public:
    enum : int { DotSize = 4 };   // pixels per dot in the mark picture

    // The head of this panel (created on first use, owned by the panel).
    static SimHead *attach(SimPanel *panel);
    explicit SimHead(SimPanel *panel);

    // What the head would mark on a product now.
    QImage render() const;
    QImage lastMark() const { return m_last; }
    int markCount() const { return m_marks; }
    static QString markFile();   // <root>/sim/print.png

    // Reading a mark picture back: is the dot at (FPGA column, row) black?
    static bool dot(const QImage &mark, int col, int row);
    static int columns(const QImage &mark) { return mark.width() / DotSize; }
    static int rows(const QImage &mark) { return mark.height() / DotSize; }

signals:
    void marked(quint32 productCount, const QImage &mark);

private:
    void onProduct(quint32 productCount);
    void onWritten(int addr, int len);
    void takeCounters();
    qint64 variableValue(int type, int digits, quint32 product) const;
    QImage render(quint32 product) const;

    QPointer<SimPanel> m_panel;
    int m_dataLen = 0;          // bytes of the last image write at 0x000F
    qint64 m_counters[3] = {};  // counters 1-3 as the next product finds them
    QImage m_last;
    int m_marks = 0;
};
