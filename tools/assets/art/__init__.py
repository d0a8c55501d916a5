"""Drawing primitives shared by every image the generator makes."""
