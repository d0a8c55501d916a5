"""The game's pictures, one module per family."""
