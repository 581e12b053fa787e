// The thin forms layer.
