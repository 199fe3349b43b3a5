#pragma once

#include "platform/Canvas.h"
#include "platform/Panel.h"

#include <QWidget>

#include <string>

// A picture control. Its picture is also its drawing surface: whatever is drawn on the
// canvas shows on screen at the next paint, without further calls.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);

    // Takes the picture from a file or a compiled-in resource (":/name.png").
    void LoadPicture(const std::string& path);
    // Gives the control an empty drawing surface of its own size.
    void CreateSurface(int width, int height, TColor color);

    TCanvas& Canvas() { return canvas_; }
    const TCanvas& Canvas() const { return canvas_; }
    TRect ClientRect() const;

    TMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    TCanvas canvas_;
};
