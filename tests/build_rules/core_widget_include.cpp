// Compiled with the core library's settings only: it must not build, because the core
// library has no widget headers in reach.
#include <QWidget>

int main() { return 0; }
