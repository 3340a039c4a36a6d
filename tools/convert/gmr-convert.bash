# bash completion for gmr-convert
_gmr_convert()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} prefix=
    # --opt=VALUE, whether or not readline split the word at "="
    if [[ $cur == --*=* ]]; then
        prev=${cur%%=*}
        prefix=$prev=
        cur=${cur#*=}
    elif [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi
    COMPREPLY=()
    case $prev in
        --format) COMPREPLY=($(compgen -W "html rtf txt bmp png ansi" -- "$cur")) ;;
        --mode) COMPREPLY=($(compgen -W "gray user rl rll rlu rn bn hn" -- "$cur")) ;;
        --align) COMPREPLY=($(compgen -W "center left right" -- "$cur")) ;;
        --encoding) COMPREPLY=($(compgen -W "cp936 utf-8" -- "$cur")) ;;
        -d|--output-dir) COMPREPLY=($(compgen -d -- "$cur")) ;;
        --text-file) COMPREPLY=($(compgen -f -- "$cur")) ;;
        --font) local IFS=$'\n'; COMPREPLY=($(compgen -W "$(fc-list : family 2>/dev/null | cut -d, -f1 | sort -u)" -- "$cur")) ;;
        -s|--size-cells|--width|--height|--text|--gray-chars|--size|--line-height|--bg|--fg|--caption) return ;;
        *)
            if [[ -n $prefix ]]; then
                return
            elif [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--format= --size-cells= --width= --height= --output-dir= --mode= --text= --text-file= --gray-chars=
            --sort-gray --font= --size= --css --line-height= --align= --bg= --fg= --caption= --double-width
            --no-double-width --bold --italic --encoding= --quiet --help --version" -- "$cur"))
                [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
            else
                COMPREPLY=($(compgen -f -- "$cur"))
            fi
            return
            ;;
    esac
    [[ -n $prefix ]] && COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
}
complete -o filenames -F _gmr_convert gmr-convert
