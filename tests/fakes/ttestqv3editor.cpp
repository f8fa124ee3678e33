#include "ttestqv3editor.h"
