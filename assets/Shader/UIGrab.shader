Blending of a skeleton with the widgets behind it. The renderer knows a shader by its name alone.
