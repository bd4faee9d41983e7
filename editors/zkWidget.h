#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// The pattern grid: up to 256 x 256 cells (1 set, 0 clear), column-major, cell (x, y) at
// x * 256 + y, row 0 at the top; only the width x height corner is in use. GUI thread only.
class zkWidget : public QWidget {
    Q_OBJECT
public:
    enum : int { MaxSide = 256 };

    explicit zkWidget(QWidget *parent = nullptr);

    void initWidget(int w, int h);
    bool loadImage(const QString &path, bool keepSize, const QString &text = QString(), QFont *font = nullptr);
    bool saveImage(const QString &path);
    void currPositionMove(int dx, int dy, bool shift, bool trim, bool expand);
    void ensureCurrPos();
    void enlargeDisplay();
    void reduceDisplay();
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getScaleValue() const { return scale; }
    bool isModified() const { return modified; }
    quint8 cell(int x, int y) const { return (x >= 0 && x < MaxSide && y >= 0 && y < MaxSide) ? cells[x * MaxSide + y] : 0; }
    void setCell(int x, int y, quint8 v)
    {
        if (x >= 0 && x < MaxSide && y >= 0 && y < MaxSide)
            cells[x * MaxSide + y] = v;
    }

    int cursorCol = 0;
    int cursorRow = 0;
    int scale = 16;

signals:
    void picWidgetModify(int w, int h);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void shift(int dx, int dy);
    void clearOutside(int oldW, int oldH);
    void resizeToGrid();
    void repaintCell(int x, int y);

    quint8 cells[MaxSide * MaxSide];
    int height = 0;
    int width = 0;
    bool modified = false;
};
