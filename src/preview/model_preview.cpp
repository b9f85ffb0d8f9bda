#include "preview/model_preview.h"
