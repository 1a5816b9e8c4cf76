# The same seed and script give the same frames, down to the last byte; another seed gives another battle.
source "$(dirname "$0")/common.sh"

play() {
    "$build/craterline-drive" --account veteran --seed "$2" <<SCRIPT
until mainMenuScene
tap btnBattle
wait 1
tap btnStartBattle
until battleScene
wait 30
shot $scratch/$1.png
SCRIPT
}

play first 7
play again 7
play other 8
cmp "$scratch/first.png" "$scratch/again.png"
! cmp -s "$scratch/first.png" "$scratch/other.png"
