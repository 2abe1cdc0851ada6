Blur of a widget. The renderer knows a shader by its name alone.
