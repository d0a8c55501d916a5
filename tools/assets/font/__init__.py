"""The pixel font: bitmap glyph grids, an OTF builder and a rasteriser for
drawing text into images."""
