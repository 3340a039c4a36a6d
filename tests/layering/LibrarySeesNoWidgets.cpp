// Must not compile: the class library and the platform core have no widgets.
#include <QPushButton>
