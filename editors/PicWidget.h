#pragma once

#include "platform/DotFontFiles.h"

#include <QString>
#include <QWidget>
#include <memory>

class PicImageFiles;
class PicPrintData;
class SysPara;
struct vars_t;

// The dot-picture grid: one byte per print dot, 4800 columns x 60 rows, column-major
// (cell (c, r) at c x 60 + r), row 0 at the bottom. At most 4700 x 60 cells are used.
// Cell byte: bit 0 dot, bits 1-4 code nibble, bit 5 variable, bit 6 start, bit 7 base.
// A character's first column carries in its lowest six rows the header nibbles: font index,
// line gap, character gap, bold factor, advance, line height.
// Text is drawn from the dot fonts of /opt/zk; the grid yields the print columns, the print
// variables and their glyph strips of a dot-picture message. GUI thread only.
class PicWidget : public QWidget {
    Q_OBJECT
public:
    enum : int {
        GridCols = 4800,
        GridRows = 60,
        MaxCols = 4700,
        MaxRows = 60,
        CellBytes = GridCols * GridRows,
    };
    enum : quint8 { DotBit = 0x01, VarBit = 0x20, StartBit = 0x40, BaseBit = 0x80 };

    explicit PicWidget(QWidget *parent = nullptr);
    ~PicWidget() override;

    static int nibble(quint8 cell) { return (cell >> 1) & 0x0F; }
    quint8 cell(int col, int row) const;
    void setCell(int col, int row, quint8 value);
    const quint8 *cellData() const { return cells; }

    void initWidget(int cols, int rows);
    void resizeWidget(int cols, int rows);
    int getWidth() const { return cols; }
    int getHeight() const { return rows; }
    int getScaleValue() const { return scale; }
    bool isModified() const { return modified; }
    void bindSysPara(SysPara *) {}
    void setScale(int s);
    void enlargeDisplay();
    void reduceDisplay();

    int getFontHeight(int col, int row) const;
    int getLineHeight(int col, int row) const;
    int getLineEnd(int col);
    int getNextPos(int col, int limit) const;
    int getPrePos(int col, int = 0) const;
    int getDownLine(int col) const;
    int getUpLineStart(int col, int row) const;
    void currPositionMove(int dx, int dy);
    void picSetHome();
    void picSetEnd();
    void ensureCurrPos();
    int picDelOneChar();
    int picDelNextChar();
    void moveDots(int from, int to, int row, int height, int shift);
    void movePicView();

    // Dot-picture files (".png"); paths are panel paths. The files and the print data are
    // parts of their own that work on this grid.
    bool saveImage(const QString &path);
    bool loadImage(const QString &path, bool keepSize = false);
    bool insertImage(const QString &path, bool = false);
    // Pattern pictures (".jpg" in the document folder).
    bool saveImage1(const QString &path);
    bool insertImage1(const QString &path, bool replace);
    void resizePicWidth(bool = false);

    // Dot text.
    void readAscDot(unsigned int code, char *glyph);
    void readZhDot(unsigned int offset, char *glyph);
    int charDotMap(char *glyph, bool = false);
    // Dot (x, y) of a glyph record with rowBytes bytes a row, most significant bit first.
    static bool glyphDot(const char *glyph, int rowBytes, int x, int y);
    int varDotMap(char *glyph, int *codes);
    int charInsert(int columns, bool scaled);
    int inputTxtDot(const QString &text, int *codes);
    void zkEditNow();
    bool zkEditSave(QString *error = nullptr);
    bool saveZhDot(QString *error = nullptr);
    int getZkPic(char *glyph) const;

    // Print data of a dot-picture message.
    void getPrintDat(unsigned char *buffer, unsigned char part, SysPara *para);
    void resizePicRect(bool keepTop);
    int getPicRealHeight() const;
    int readVar(SysPara *para, unsigned char split);
    int VarGetWidth(int col, int row, unsigned char *info) const;
    int getVarNum() const { return varCount; }
    void getCharRamData(SysPara *para);
    int inputRamDot(const QString &text, unsigned char *columns, vars_t *record);
    // The whole print road of picture mode: columns into the buffer in use, variables,
    // width, height and glyph strips into the store.
    void renderPrintData(SysPara *para);

    // State (the page switches the modes).
    int cols = 0;
    int rows = 0;
    int scale = 16;
    int cursorCol = 0;
    int cursorRow = 0;
    quint8 drawMode = 0;
    quint8 gridOn = 1;
    quint8 charCursor = 1;
    quint8 cursorShown = 1;
    quint8 insertMode = 1;
    quint8 fontEditMode = 0;
    quint8 flashEnabled = 0;
    QString editText;
    bool modified = false;
    int furthestLineEnd = 0;
    int runHeight = 0;
    int runTallestCol = 0;
    int splitPrint = 0;
    int printTopRow = 0;
    int varCount = 0;

    int fontIndex = 1;
    quint8 fontHeight = 7;
    quint8 charAdvance = 6;
    quint8 charGap = 1;
    quint8 lineGap = 1;
    quint8 boldFactor = 0;
    quint8 lineHeight = 8;
    DotFontFiles::GlyphRef glyph;   // the glyph read last

signals:
    void picWidgetModify();
    void ShowKeybord();
    void rowColChanged(QString);
    void currXYChanged(QString);

public slots:
    void cursorFlash();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    friend class PicImageFiles;
    friend class PicPrintData;

    quint8 &at(int col, int row) { return cells[col * GridRows + row]; }
    bool inGrid(int col, int row) const { return col >= 0 && col < GridCols && row >= 0 && row < GridRows; }
    void setFontState(const DotFontFiles::Row &row);
    bool getInserEnable(int col, int row, int advance, int height) const;
    void newLine();
    void resizeToScale();
    void warn(const QString &text);

    quint8 cells[CellBytes];
    char glyphBuf[DotFontFiles::GlyphBufferBytes];
    char glyphOriginal[DotFontFiles::GlyphBufferBytes];   // the record as read, for the write-back
    DotFontFiles fonts;
    int savedFontIndex = 1;
    bool runStatusWarned = false;
    std::unique_ptr<PicImageFiles> m_files;
    std::unique_ptr<PicPrintData> m_print;
};
