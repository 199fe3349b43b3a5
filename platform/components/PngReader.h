#pragma once

#include <QImageReader>
#include <QString>

// Reads one of the program's pictures, which are all PNG. Left to guess the format, Qt loads
// every image plugin it has (GIF, ICO, JPEG and their libraries) to ask each one about the file,
// which costs more at start-up than decoding all the pictures.
class PngReader : public QImageReader {
public:
    explicit PngReader(const QString& fileName);
};
