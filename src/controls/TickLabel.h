#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <utility>

// A label for a readout whose digits change often, such as an elapsed time. It looks exactly like a
// QLabel with the same settings, but keeps the laid-out glyphs of its text: when only digits change,
// the new digits' glyphs take the old ones' places, and the text is not laid out and shaped again.
// That holds while every digit of the font is equally wide and no digit is kerned. What it cannot
// draw that way (rich text, several lines, frames, margins, indents, a buddy's mnemonic, a disabled or
// right-to-left text, a style sheet) it leaves to QLabel.
class TTickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // How often the text was laid out whole; for tests.
    int LayoutCount() const { return layoutCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool Simple(const QString& text) const;
    bool Patch(const QString& text);
    void LayOut(const QString& text);
    void Forget();

    QString text_;                // the text that run_ shows; empty: nothing laid out
    QGlyphRun run_;               // one glyph per character of text_
    QPointF origin_;              // where run_ is drawn
    QRect rect_;                  // the contents rectangle run_ was placed in
    std::pair<int, qreal> scale_; // the logical dots per inch and device pixel ratio it was laid out for
    QList<quint32> digits_;       // the glyphs of '0' to '9' in run_'s font
    QString refused_;             // the last text laid out whose glyphs could not be kept
    int layoutCount_ = 0;
};
