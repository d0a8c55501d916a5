"""The game's music, one module per track, each written in the notation of
`sounds.notation` and rendered by `sounds.music`."""
