// The quads of world canvases, which the scene may hide.
#include "ui"
#pragma ztest LessEqual
