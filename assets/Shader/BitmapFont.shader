Letters from a picture. The renderer knows a shader by its name alone.
