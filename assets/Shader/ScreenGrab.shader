Blending of a skeleton with the world behind it. The renderer knows a shader by its name alone.
