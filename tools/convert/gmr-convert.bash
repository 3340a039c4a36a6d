# bash completion for gmr-convert
_gmr_convert()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --format) COMPREPLY=($(compgen -W "html rtf txt bmp png ansi" -- "$cur")); return ;;
        --mode) COMPREPLY=($(compgen -W "gray user rl rll rlu rn bn hn shape" -- "$cur")); return ;;
        --symbols) COMPREPLY=($(compgen -W "ascii blocks braille all" -- "$cur")); return ;;
        --align) COMPREPLY=($(compgen -W "center left right" -- "$cur")); return ;;
        --encoding) COMPREPLY=($(compgen -W "cp936 utf-8" -- "$cur")); return ;;
        -d|--output-dir) COMPREPLY=($(compgen -d -- "$cur")); return ;;
        --text-file) COMPREPLY=($(compgen -f -- "$cur")); return ;;
        -s|--size-cells|--text|--gray-chars|--font|--size|--line-height|--bg|--fg|--caption) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--format --size-cells --output-dir --mode --symbols --text --text-file --gray-chars
            --sort-gray --font --size --css --line-height --align --bg --fg --caption --double-width
            --no-double-width --bold --italic --encoding --quiet --help --version" -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _gmr_convert gmr-convert
