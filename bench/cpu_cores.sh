#!/usr/bin/env bash
# What the real program costs in CPU where there is no GPU: it starts an X
# server whose GL rasterizes on the CPU (Xvfb with Mesa's llvmpipe), and
# plays the program there (cores_probe: the title screen, then a speed run of
# the first mountain, ten seconds each at cap 60) at 900 x 600 and
# 1920 x 1080, started by default, with the software renderer forced and
# with the GL renderer forced, in turns, `rounds` times. Each run's cores of
# the game's process and of the X server, and its frame rate, go to standard
# error; the medians of the game's cores to standard output.
#
#   bench/cpu_cores.sh [build folder] [rounds]    (run from the repository's root;
#                                                  the folder built with -DKALVORA_BENCHMARKS=ON)
set -euo pipefail
build=$(realpath "${1:-build-bench}")
rounds=${2:-3}
probe="$build/bench/cores_probe"
[ -x "$probe" ] || { echo "No $probe: build with -DKALVORA_BENCHMARKS=ON" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 2; }

scratch=$(mktemp -d)
ln -s "$(realpath Assets)" "$scratch/Assets"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -noreset -screen 0 1920x1080x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xserver=$!
trap 'kill $xserver 2>/dev/null; rm -rf "$scratch"' EXIT
read -r -t 10 -u "$displayfd" display
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER SDL_FRAMEBUFFER_ACCELERATION
echo "X server :$display, its GL: $(glxinfo -B 2>/dev/null | sed -n 's/^OpenGL renderer string: //p')"

rows="$scratch/rows"
for round in $(seq "$rounds"); do
    for size in 900x600 1920x1080; do
        printf '[Graphics]\nScreenWidth=%s\nScreenHeight=%s\nDisplayMode=0\nFPSLimit=60\n[Audio]\nVolume=0\n' \
            "${size%x*}" "${size#*x}" >"$scratch/settings.ini"
        for renderer in default software opengl; do
            (
                cd "$scratch"
                if [ "$renderer" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=$renderer; fi
                "$probe" "$xserver" 2>/dev/null
            ) | grep -E '^(title|level) ' | while read -r scene game x fps; do
                echo "$size $renderer $scene $game $x $fps" | tee -a "$rows" >&2
            done
        done
    done
done

# The median of each, and the default's cost against the forced software's.
median() {
    awk -v s="$1" -v r="$2" -v c="$3" '$1 == s && $2 == r && $3 == c { print $4 }' "$rows" |
        sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo
printf '%-10s %-6s %-9s %-9s %-9s %s\n' size scene default software opengl default/software
for size in 900x600 1920x1080; do
    for scene in title level; do
        d=$(median "$size" default "$scene")
        s=$(median "$size" software "$scene")
        g=$(median "$size" opengl "$scene")
        printf '%-10s %-6s %-9s %-9s %-9s %.2f\n' "$size" "$scene" "$d" "$s" "$g" "$(awk -v d="$d" -v s="$s" 'BEGIN { print d / s }')"
    done
done
