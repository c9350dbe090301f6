#pragma once
// The GL API for the renderer's private files (loaded through GLEW).

#include <GL/glew.h>
