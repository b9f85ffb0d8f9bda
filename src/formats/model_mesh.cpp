#include "formats/model_mesh.h"
