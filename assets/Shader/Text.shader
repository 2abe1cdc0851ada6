Letters from a font, with outline and shadow. The renderer knows a shader by its name alone.
