Pictures, plain and nine-sliced. The renderer knows a shader by its name alone.
