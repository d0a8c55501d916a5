"""Every image of the asset tree, by its path under the repository root."""
from sprites import characters, creatures, icons, mountains, terrain, title, ui


FAMILIES = [characters, creatures, terrain, mountains, title, ui, icons]


def all_images():
    images = {}
    for family in FAMILIES:
        made = family.images()
        clash = images.keys() & made.keys()
        if clash:
            raise ValueError(f"made twice: {sorted(clash)}")
        images.update(made)
    return dict(sorted(images.items()))
