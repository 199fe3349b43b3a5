// The baseline of the start-up benchmark: a bare Qt window with one label, nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window("Quillmere");
    window.resize(632, 453);
    window.show();
    return QApplication::exec();
}
